// Touch on the screen and the black room around it. A tap is a tap at that point (the program
// makes it a click, or Esc outside an open list). A finger that moves a few pixels aims
// instead: the pointer follows it, a lens above the finger shows the screen around the pointer
// four times larger than the page does, and lifting clicks where the pointer is; lifted beside
// the screen it clicks nothing. A finger that rests shows the lens before it moves.
'use strict';
(function() {
  var stage = document.getElementById('stage');
  var screen = document.getElementById('screen');
  var lens = document.getElementById('lens');
  var MOVE_PX = 8, REST_MS = 350, ZOOM = 4;
  var touch = null;  // {id, x, y, aiming, timer, at: [screen x, y]}

  // Screen pixel under a page position; beside the screen it lies outside 0..639, 0..479.
  function toScreen(clientX, clientY) {
    var r = screen.getBoundingClientRect();
    return [Math.floor((clientX - r.left) * 640 / r.width), Math.floor((clientY - r.top) * 480 / r.height)];
  }
  function onScreen(p) {
    return p[0] >= 0 && p[0] < 640 && p[1] >= 0 && p[1] < 480;
  }
  function held(p) {
    return [Math.max(0, Math.min(639, p[0])), Math.max(0, Math.min(479, p[1]))];
  }
  function input() {
    return window.Module && Module.umlaufInput;
  }

  function aim(clientX, clientY) {
    var p = toScreen(clientX, clientY);
    touch.at = p;
    touch.cx = clientX;
    touch.cy = clientY;
    var q = held(p);
    if (input()) input().move(q[0], q[1]);
    drawLens();
  }

  // The lens: ZOOM times the page's scale, above the finger where there is room, else beside
  // the fingertip on the side away from the hand (a finger on the right half of the page is
  // taken as a right hand's, which covers the room to its right) and never lower than the
  // fingertip, which the hand lies below. Near the page's top it is as high as the room above
  // the fingertip allows.
  function drawLens() {
    if (!touch || !touch.aiming) return;
    var r = screen.getBoundingClientRect();
    var W = document.documentElement.clientWidth, H = document.documentElement.clientHeight;
    var lw = Math.round(Math.min(260, W * 0.6, H * 0.8)), lh = Math.round(lw * 3 / 4);
    var finger = 44, beside = 24, border = 4;
    var x = touch.cx - lw / 2, y = touch.cy - finger - lh;
    if (y < 0) {
      x = touch.cx >= W / 2 ? touch.cx - beside - lw : touch.cx + beside;
      if (x < 0 || x + lw > W) x = touch.cx >= W / 2 ? touch.cx + beside : touch.cx - beside - lw;
      lh = Math.min(lh, Math.floor(touch.cy) - border);
      y = touch.cy - lh - border;
    }
    if (lh < 12) {
      lens.hidden = true;
      return;
    }
    var ratio = window.devicePixelRatio || 1;
    if (lens.width !== Math.round(lw * ratio) || lens.height !== Math.round(lh * ratio)) {
      lens.width = Math.round(lw * ratio);
      lens.height = Math.round(lh * ratio);
      lens.style.width = lw + 'px';
      lens.style.height = lh + 'px';
    }
    lens.style.left = Math.max(0, Math.min(W - lw, x)) + 'px';
    lens.style.top = Math.max(0, y) + 'px';
    lens.hidden = false;
    // Screen pixels in view: the lens shows each at ZOOM times its size on the page.
    var perPixel = ZOOM * r.width / 640;
    var sw = lw / perPixel, sh = lh / perPixel;
    var c = held(touch.at);
    var g = lens.getContext('2d');
    g.imageSmoothingEnabled = false;
    g.fillStyle = '#000';
    g.fillRect(0, 0, lens.width, lens.height);
    var k = lens.width / sw;
    var x0 = c[0] + 0.5 - sw / 2, y0 = c[1] + 0.5 - sh / 2;
    g.drawImage(screen, 0, 0, 640, 480, -x0 * k, -y0 * k, 640 * k, 480 * k);
    // A ring round the pointer's spot.
    g.strokeStyle = '#ff0';
    g.lineWidth = Math.max(1, ratio);
    g.beginPath();
    g.arc(lens.width / 2, lens.height / 2, k * 2.5, 0, 2 * Math.PI);
    g.stroke();
    if (touch.frame == null) {
      touch.frame = requestAnimationFrame(function() {
        if (!touch) return;
        touch.frame = null;
        drawLens();
      });
    }
  }

  function startAiming() {
    if (!touch || touch.aiming) return;
    clearTimeout(touch.timer);
    touch.aiming = true;
    aim(touch.cx, touch.cy);
  }

  function end() {
    if (!touch) return;
    clearTimeout(touch.timer);
    if (touch.frame != null) cancelAnimationFrame(touch.frame);
    touch = null;
    lens.hidden = true;
  }

  stage.addEventListener('pointerdown', function(e) {
    if (e.pointerType !== 'touch') return;
    e.preventDefault();
    if (touch) return;  // one finger aims; others are ignored
    touch = {id: e.pointerId, x: e.clientX, y: e.clientY, cx: e.clientX, cy: e.clientY, aiming: false};
    touch.timer = setTimeout(startAiming, REST_MS);
  });
  stage.addEventListener('pointermove', function(e) {
    if (!touch || e.pointerId !== touch.id) return;
    e.preventDefault();
    if (!touch.aiming) {
      touch.cx = e.clientX;
      touch.cy = e.clientY;
      if (Math.abs(e.clientX - touch.x) > MOVE_PX || Math.abs(e.clientY - touch.y) > MOVE_PX) {
        touch.moved = true;
        startAiming();
      }
      return;
    }
    if (Math.abs(e.clientX - touch.x) > MOVE_PX || Math.abs(e.clientY - touch.y) > MOVE_PX) touch.moved = true;
    aim(e.clientX, e.clientY);
  });
  stage.addEventListener('pointerup', function(e) {
    if (!touch || e.pointerId !== touch.id) return;
    e.preventDefault();
    var t = touch;
    end();
    var i = input();
    if (!i) return;
    // A finger that rested but never moved taps, so outside an open list it is Esc there too.
    if (!t.moved) {
      var p = toScreen(t.x, t.y);
      i.tap(p[0], p[1]);
      return;
    }
    var p2 = toScreen(e.clientX, e.clientY);
    if (!onScreen(p2)) return;  // slid off the screen: no click
    i.move(p2[0], p2[1]);
    i.click();
  });
  stage.addEventListener('pointercancel', function(e) {
    if (touch && e.pointerId === touch.id) end();
  });
  stage.addEventListener('contextmenu', function(e) { e.preventDefault(); });
})();
