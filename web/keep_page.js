// Nothing a pupil's hand does leaves the page by itself: no drop of a dragged link or text
// loads it, a back gesture or the back key stays on the page (one entry of the page's history
// stands in front of it once the user has touched the page), and closing or leaving the tab
// while a recording (F8) or run data (F9) is being written asks first. Pulls and swipes do
// not scroll, reload or zoom the page (touch-action and overscroll-behavior in index.html).
'use strict';
(function() {
  var T = PAGE_TEXTS;

  // A drop onto the page would load what was dropped in its place.
  ['dragover', 'drop'].forEach(function(type) {
    window.addEventListener(type, function(e) { e.preventDefault(); });
  });
  // Only the link's text may be dragged away (into a message, say).
  document.addEventListener('dragstart', function(e) {
    if (!(e.target && e.target.id === 'lesson-link-text')) e.preventDefault();
  });

  // Browsers skip history entries added without the user's doing, so the one in front of the
  // page comes with the first touch, click or key.
  var guarded = false;
  function guard() {
    if (guarded) return;
    guarded = true;
    history.pushState({umlaufkurven: 'stay'}, '', location.href);
  }
  ['pointerdown', 'keydown'].forEach(function(type) { window.addEventListener(type, guard, true); });
  window.addEventListener('popstate', function() {
    if (!guarded) return;
    history.pushState({umlaufkurven: 'stay'}, '', location.href);
  });

  function writing() {
    var m = window.Module;
    if (!m || typeof m._umlauf_session_status !== 'function' || m.umlaufExitStatus !== undefined) return false;
    try {
      var s = JSON.parse(m.UTF8ToString(m._umlauf_session_status()));
      return !!(s.lesson || s.runData);
    } catch (e) {
      return false;
    }
  }
  window.addEventListener('beforeunload', function(e) {
    if (!writing()) return;
    e.preventDefault();
    e.returnValue = T.leave;
    return T.leave;
  });
})();
