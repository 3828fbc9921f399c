// The page side of the browser backend (src/platform/web_canvas.cpp): the canvas, the queue of
// key and pointer events the program's polls take (the keyboard and mouse here, the page's
// buttons and touch through Module.umlaufInput; a word in the program's memory says that the
// queue holds some), the clock, the sleeps and yields the program's blocking loops make
// (ASYNCIFY imports), the speaker, and the end of the program. What the page shows around the
// screen hears from here through Module.umlaufHooks.
mergeInto(LibraryManager.library, {
  $WebPage: {
    canvas: null,
    context: null,
    image: null,       // the program's canvas pixels, seen in its memory
    events: [],        // [kind, a, b, key] in arrival order
    waiting: 0,        // address of the program's word "events are waiting"
    buttons: 0,        // mouse buttons as last queued
    at: null,          // page position of the last pointer move queued
    wake: null,        // ends an idle sleep when input arrives
    resumed: 0,        // when the program last got its turn back
    audio: null,
    oscillator: null,
    gain: null,
    tone: null,        // the orbit's tone: {oscillator, gain}, made when it first sounds
    toneHz: 0,         // its pitch as the program last gave it, 0 when silent
    toneClicks: 0,     // clicks at turning points so far
    figures: {firstFrameMs: 0, frames: 0, longestStretchMs: 0, yields: 0, timers: 0},

    // Screen pixel under a page position, held to the screen.
    toScreen: function(clientX, clientY) {
      var r = WebPage.canvas.getBoundingClientRect();
      var x = Math.floor((clientX - r.left) * 640 / r.width);
      var y = Math.floor((clientY - r.top) * 480 / r.height);
      return [Math.max(0, Math.min(639, x)), Math.max(0, Math.min(479, y))];
    },

    push: function(kind, a, b, key) {
      WebPage.events.push([kind, a, b, key || '']);
      HEAP32[WebPage.waiting >> 2] = 1;
      if (WebPage.wake) WebPage.wake();
    },

    // What the page hears from the program: the pace, number fields, the end (index.html).
    hook: function(name) {
      var hooks = Module['umlaufHooks'];
      return hooks && hooks[name] ? hooks[name] : function() {};
    },

    // Fullscreen for the whole page, the strip beside the screen too, so touch can leave it.
    fullscreen: function() {
      if (document.fullscreenElement) {
        document.exitFullscreen();
        return;
      }
      if (document.webkitFullscreenElement) {
        document.webkitExitFullscreen();
        return;
      }
      var page = document.documentElement;
      if (!page.requestFullscreen) {
        if (page.webkitRequestFullscreen) page.webkitRequestFullscreen();  // older tablet browsers
        return;
      }
      // Fullscreen, the page may keep Esc and Ctrl+N from the browser too (held Esc leaves).
      page.requestFullscreen()
          .then(function() {
            if (navigator.keyboard && navigator.keyboard.lock) return navigator.keyboard.lock();
          })
          .catch(function() {});
    },

    // A key by the browser's name or, from the page's buttons, as scripts name it ("Enter",
    // "Del", "F5", "7"); F11 is the page's.
    key: function(name, ctrl) {
      WebPage.startAudio();
      if (name === 'F11') WebPage.fullscreen();
      else WebPage.push(1, ctrl ? 1 : 0, 0, name);
    },

    listeners: [],
    listen: function(target, type, f) {
      target.addEventListener(type, f);
      WebPage.listeners.push([target, type, f]);
    },

    // Browsers start audio only from a key or a click; the first one opens the speaker. A
    // running speaker costs the browser a few per cent of a core even in silence, so it is
    // held while no tone sounds (resumed for a tone, held again a second after the last).
    startAudio: function() {
      if (WebPage.audio) return;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      try {
        var audio = new Context();
        var gain = audio.createGain();
        gain.gain.value = 0;
        gain.connect(audio.destination);
        var oscillator = audio.createOscillator();
        oscillator.type = 'square';
        oscillator.connect(gain);
        oscillator.start();
        WebPage.audio = audio;
        WebPage.gain = gain;
        WebPage.oscillator = oscillator;
        if (!WebPage.speakerHz && !WebPage.toneHz) WebPage.holdAudio();
      } catch (e) {
        WebPage.audio = null;
      }
    },
    speakerHz: 0,      // the speaker's tone, 0 in silence
    holdTimer: 0,
    holdAudio: function() {
      clearTimeout(WebPage.holdTimer);
      WebPage.holdTimer = 0;
      if (WebPage.audio && WebPage.audio.state === 'running')
        WebPage.audio.suspend().catch(function() {});
    },
    // After a change of the speaker or the orbit's tone: running while either sounds.
    audible: function() {
      var audio = WebPage.audio;
      if (!audio) return;
      if (WebPage.speakerHz > 0 || WebPage.toneHz > 0) {
        clearTimeout(WebPage.holdTimer);
        WebPage.holdTimer = 0;
        if (audio.state === 'suspended') audio.resume().catch(function() {});
      } else if (!WebPage.holdTimer && audio.state === 'running') {
        WebPage.holdTimer = setTimeout(WebPage.holdAudio, 1000);
      }
    },

    hostKeys: [],  // the function keys the host takes, as the program names them ("F5")

    // Keys the page takes: the program's keys and the host's function keys; browser shortcuts
    // with Alt or Meta and the other function keys stay the browser's.
    keyDown: function(e) {
      WebPage.startAudio();
      if (e.key === 'F11') {
        e.preventDefault();
        WebPage.fullscreen();
        return;
      }
      var ctrl = e.ctrlKey && !e.altKey;  // AltGr arrives as Control with Alt
      if (e.metaKey || (e.altKey && !e.ctrlKey)) return;
      if (/^F[0-9]+$/.test(e.key) && WebPage.hostKeys.indexOf(e.key) < 0) return;
      e.preventDefault();
      WebPage.push(1, ctrl ? 1 : 0, 0, e.key);
    },

    pointer: function(e) {
      // Touch is the page's: aim and lift (touch.js) ends in a tap, or moves and a click.
      if (e.pointerType === 'touch') return;
      var p = WebPage.toScreen(e.clientX, e.clientY);
      if (e.type === 'pointerdown') {
        WebPage.startAudio();
        e.preventDefault();
        try {
          WebPage.canvas.setPointerCapture(e.pointerId);
        } catch (err) {
          // a pointer the browser does not know (a synthetic event) is not captured
        }
      }
      // Only a real move places the pointer: the program may have moved it since.
      if (!WebPage.at || WebPage.at[0] !== e.clientX || WebPage.at[1] !== e.clientY) {
        WebPage.at = [e.clientX, e.clientY];
        WebPage.push(2, p[0], p[1]);
      }
      // DOM button bits are the driver's: 1 left, 2 right, 4 middle.
      var buttons = e.buttons & 7;
      if (buttons !== WebPage.buttons) {
        WebPage.buttons = buttons;
        WebPage.push(3, buttons, 0);
      }
    },

    // Runs `f` as the program's next turn; an end of the program inside it stays quiet.
    resume: function(wakeUp) {
      return function() {
        WebPage.resumed = performance.now();
        callUserCallback(wakeUp);
      };
    },

    // The program gives up its turn: how long it ran since it last got it.
    pause: function() {
      var ran = performance.now() - WebPage.resumed;
      if (WebPage.resumed && ran > WebPage.figures.longestStretchMs)
        WebPage.figures.longestStretchMs = ran;
      WebPage.figures.yields++;
    },
  },

  web_canvas_open__deps: ['$WebPage'],
  web_canvas_open: function(waiting, hostKeys) {
    var canvas = Module['canvas'] || document.getElementById('screen');
    if (!canvas || !canvas.getContext) return 0;
    canvas.width = 640;
    canvas.height = 480;
    WebPage.canvas = canvas;
    WebPage.context = canvas.getContext('2d', {alpha: false});
    WebPage.waiting = waiting;
    WebPage.hostKeys = UTF8ToString(hostKeys).split(' ');
    WebPage.resumed = performance.now();
    WebPage.listen(window, 'keydown', WebPage.keyDown);
    ['pointerdown', 'pointermove', 'pointerup', 'pointercancel'].forEach(function(type) {
      WebPage.listen(canvas, type, WebPage.pointer);
    });
    WebPage.listen(canvas, 'contextmenu', function(e) { e.preventDefault(); });
    Module['umlaufFigures'] = WebPage.figures;
    // The orbit's tone as the page plays it: the pitch the program gave last (0 silent), the
    // oscillator's frequency now (null before the page may sound), and the clicks so far.
    Module['umlaufTone'] = function() {
      return {hz: WebPage.toneHz, clicks: WebPage.toneClicks,
              frequency: WebPage.tone ? WebPage.tone.oscillator.frequency.value : null};
    };
    // The page's buttons and touch feed the program here: keys by name, and taps at screen
    // pixels (beside the screen too), which the program takes as a click, Esc or nothing.
    Module['umlaufInput'] = {
      key: WebPage.key,
      move: function(x, y) { WebPage.push(2, x, y); },
      click: function() {
        WebPage.startAudio();
        WebPage.push(3, WebPage.buttons | 1, 0);
        WebPage.push(3, WebPage.buttons, 0);
      },
      tap: function(x, y) {
        WebPage.startAudio();
        WebPage.push(4, x, y);
      },
      fullscreen: WebPage.fullscreen,
    };
    return 1;
  },

  web_canvas_next_event__deps: ['$WebPage'],
  web_canvas_next_event: function(fields, key, keySize) {
    var e = WebPage.events.shift();
    if (!e) return 0;
    HEAP32[fields >> 2] = e[1];
    HEAP32[(fields >> 2) + 1] = e[2];
    stringToUTF8(e[3], key, keySize);
    return e[0];
  },

  web_canvas_draw__deps: ['$WebPage'],
  web_canvas_draw: function(rgba, firstRow, rows) {
    // The image is a view of the program's memory, made again when that memory grew.
    var image = WebPage.image;
    if (!image || image.data.buffer !== HEAPU8.buffer || image.data.byteOffset !== rgba)
      image = WebPage.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, 640 * 480 * 4), 640, 480);
    WebPage.context.putImageData(image, 0, 0, 0, firstRow, 640, rows);
    if (!WebPage.figures.frames) WebPage.figures.firstFrameMs = performance.now();
    WebPage.figures.frames++;
  },

  web_canvas_now: function() {
    return performance.now();
  },

  web_canvas_sleep__deps: ['$WebPage', '$callUserCallback'],
  web_canvas_sleep: function(ms, wakeOnInput) {
    return Asyncify.handleSleep(function(wakeUp) {
      WebPage.pause();
      var resume = WebPage.resume(wakeUp);
      var done = false;
      var timer = 0;
      var finish = function() {
        if (done) return;
        done = true;
        clearTimeout(timer);
        WebPage.wake = null;
        resume();
      };
      // Without a time (ms < 0) only input ends the sleep.
      if (ms >= 0) {
        timer = setTimeout(function() {
          WebPage.figures.timers++;
          finish();
        }, ms);
      }
      if (wakeOnInput) WebPage.wake = function() { setTimeout(finish, 0); };
    });
  },

  // One turn for the browser (input, painting) without a timer's delay.
  web_canvas_yield__deps: ['$WebPage', '$callUserCallback'],
  web_canvas_yield: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      WebPage.pause();
      if (!WebPage.channel) {
        WebPage.channel = new MessageChannel();
        WebPage.channel.port1.onmessage = function() {
          var f = WebPage.next;
          WebPage.next = null;
          if (f) f();
        };
      }
      WebPage.next = WebPage.resume(wakeUp);
      WebPage.channel.port2.postMessage(0);
    });
  },

  web_canvas_sound__deps: ['$WebPage'],
  web_canvas_sound: function(hz) {
    WebPage.speakerHz = hz;
    var audio = WebPage.audio;
    if (!audio) return;
    var now = audio.currentTime;
    if (hz > 0) WebPage.oscillator.frequency.setValueAtTime(hz, now);
    WebPage.gain.gain.setValueAtTime(hz > 0 ? 0.08 : 0, now);
    WebPage.audible();
  },

  // The orbit's tone: a soft sine that glides to each new pitch and fades in and out, and a
  // short decaying click at each turning point of the orbit.
  web_canvas_orbit_tone__deps: ['$WebPage'],
  web_canvas_orbit_tone: function(hz, clicks) {
    var sounding = WebPage.toneHz > 0;
    WebPage.toneHz = hz;
    WebPage.toneClicks += clicks;
    var audio = WebPage.audio;
    if (!audio) return;
    WebPage.audible();
    var now = audio.currentTime;
    if (!WebPage.tone) {
      var gain = audio.createGain();
      gain.gain.value = 0;
      gain.connect(audio.destination);
      var oscillator = audio.createOscillator();
      oscillator.type = 'sine';
      oscillator.connect(gain);
      oscillator.start();
      WebPage.tone = {oscillator: oscillator, gain: gain};
    }
    var f = WebPage.tone.oscillator.frequency;
    if (hz > 0 && sounding) f.setTargetAtTime(hz, now, 0.01);
    else if (hz > 0) f.setValueAtTime(hz, now);
    WebPage.tone.gain.gain.setTargetAtTime(hz > 0 ? 0.05 : 0, now, 0.008);
    if (!clicks) return;
    var click = audio.createOscillator(), level = audio.createGain();
    click.frequency.value = 2400;
    level.gain.setValueAtTime(0.12, now);
    level.gain.exponentialRampToValueAtTime(0.001, now + 0.012);
    click.connect(level);
    level.connect(audio.destination);
    click.start(now);
    click.stop(now + 0.015);
  },

  web_canvas_pace__deps: ['$WebPage'],
  web_canvas_pace: function(pace) {
    WebPage.hook('pace')(pace);
  },

  web_canvas_number_field__deps: ['$WebPage'],
  web_canvas_number_field: function(takingKeys, x1, y1, x2, y2) {
    WebPage.hook('numberField')(!!takingKeys, x1, y1, x2, y2);
  },

  // The description: each announcement with its kind, and the screen's words when they changed
  // (a JSON string, which the page parses only if it listens).
  web_canvas_announce__deps: ['$WebPage'],
  web_canvas_announce: function(kind, text) {
    var kinds = ['entry', 'prompt', 'run', 'event', 'stop', 'now'];
    WebPage.hook('announce')(UTF8ToString(text), kinds[kind] || 'entry');
  },

  web_canvas_words__deps: ['$WebPage'],
  web_canvas_words: function(json) {
    WebPage.hook('words')(UTF8ToString(json));
  },

  web_canvas_download: function(name, data, size) {
    var blob = new Blob([HEAPU8.slice(data, data + size)], {type: 'image/png'});
    var a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = UTF8ToString(name);
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function() { URL.revokeObjectURL(a.href); }, 10000);
  },

  // The program has ended: the speaker falls silent, the page's events leave it alone (a new
  // start brings its own) and the page says so.
  web_page_ended__deps: ['$WebPage'],
  web_page_ended: function(status) {
    if (WebPage.gain) WebPage.gain.gain.value = 0;
    clearTimeout(WebPage.holdTimer);
    if (WebPage.audio) WebPage.audio.close().catch(function() {});
    WebPage.listeners.forEach(function(l) { l[0].removeEventListener(l[1], l[2]); });
    WebPage.listeners = [];
    WebPage.wake = null;
    Module['umlaufExitStatus'] = status;
    WebPage.hook('ended')(status);
  },
});
