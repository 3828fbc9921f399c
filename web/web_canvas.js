// The page side of the browser backend (src/platform/web_canvas.cpp): the canvas, the queue of
// key and pointer events the program's polls take (a word in the program's memory says that
// the queue holds some), the clock, the sleeps and yields the program's blocking loops make
// (ASYNCIFY imports), the speaker, and the end of the program.
mergeInto(LibraryManager.library, {
  $WebPage: {
    canvas: null,
    context: null,
    image: null,       // the program's canvas pixels, seen in its memory
    events: [],        // [kind, a, b, key] in arrival order
    waiting: 0,        // address of the program's word "events are waiting"
    buttons: 0,        // mouse buttons as last queued
    at: null,          // page position of the last pointer move queued
    touch: null,       // the touch in progress: where and when it began
    wake: null,        // ends an idle sleep when input arrives
    resumed: 0,        // when the program last got its turn back
    audio: null,
    oscillator: null,
    gain: null,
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

    // The largest whole factor of device pixels that fits the window, centred on black.
    fit: function() {
      var ratio = window.devicePixelRatio || 1;
      var k = Math.max(1, Math.floor(Math.min(window.innerWidth * ratio / 640,
                                              window.innerHeight * ratio / 480)));
      WebPage.canvas.style.width = (640 * k / ratio) + 'px';
      WebPage.canvas.style.height = (480 * k / ratio) + 'px';
    },

    // Browsers start audio only from a key or a click; the first one opens the speaker.
    startAudio: function() {
      if (WebPage.audio) {
        if (WebPage.audio.state === 'suspended') WebPage.audio.resume();
        return;
      }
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
      } catch (e) {
        WebPage.audio = null;
      }
    },

    // Keys the page takes: the program's keys and F5, F6, F11, F12; browser shortcuts with
    // Alt or Meta stay the browser's.
    keyDown: function(e) {
      WebPage.startAudio();
      if (e.key === 'F11') {
        e.preventDefault();
        var box = WebPage.canvas.parentElement;
        if (document.fullscreenElement) {
          document.exitFullscreen();
        } else if (box.requestFullscreen) {
          // Fullscreen, the page may keep Esc and Ctrl+N from the browser too (held Esc leaves).
          box.requestFullscreen()
              .then(function() {
                if (navigator.keyboard && navigator.keyboard.lock) return navigator.keyboard.lock();
              })
              .catch(function() {});
        }
        return;
      }
      var ctrl = e.ctrlKey && !e.altKey;  // AltGr arrives as Control with Alt
      if (e.metaKey || (e.altKey && !e.ctrlKey)) return;
      if (/^F[0-9]+$/.test(e.key) && ['F5', 'F6', 'F12'].indexOf(e.key) < 0) return;
      e.preventDefault();
      WebPage.push(1, ctrl ? 1 : 0, 0, e.key);
    },

    pointer: function(e) {
      var p = WebPage.toScreen(e.clientX, e.clientY);
      if (e.pointerType === 'touch') {
        // A drag moves the pointer; a short tap in place is a click there.
        e.preventDefault();
        if (e.type === 'pointerdown') {
          WebPage.touch = {x: e.clientX, y: e.clientY, t: performance.now()};
          WebPage.push(2, p[0], p[1]);
        } else if (e.type === 'pointermove') {
          WebPage.push(2, p[0], p[1]);
        } else if (WebPage.touch) {
          var t = WebPage.touch;
          WebPage.touch = null;
          var still = Math.abs(e.clientX - t.x) < 10 && Math.abs(e.clientY - t.y) < 10;
          if (e.type === 'pointerup' && still && performance.now() - t.t < 500) {
            WebPage.push(2, p[0], p[1]);
            WebPage.push(3, WebPage.buttons | 1, 0);
            WebPage.push(3, WebPage.buttons, 0);
          }
        }
        return;
      }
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
  web_canvas_open: function(waiting) {
    var canvas = Module['canvas'] || document.getElementById('screen');
    if (!canvas || !canvas.getContext) return 0;
    canvas.width = 640;
    canvas.height = 480;
    WebPage.canvas = canvas;
    WebPage.context = canvas.getContext('2d', {alpha: false});
    WebPage.waiting = waiting;
    WebPage.resumed = performance.now();
    window.addEventListener('keydown', WebPage.keyDown);
    ['pointerdown', 'pointermove', 'pointerup', 'pointercancel'].forEach(function(type) {
      canvas.addEventListener(type, WebPage.pointer);
    });
    canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    window.addEventListener('resize', WebPage.fit);
    document.addEventListener('fullscreenchange', WebPage.fit);
    WebPage.fit();
    Module['umlaufFigures'] = WebPage.figures;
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
    if (!WebPage.audio) return;
    var now = WebPage.audio.currentTime;
    if (hz > 0) WebPage.oscillator.frequency.setValueAtTime(hz, now);
    WebPage.gain.gain.setValueAtTime(hz > 0 ? 0.08 : 0, now);
  },

  web_canvas_pace: function(pace) {
    var text = 'Tempo ' + (pace > 0 ? pace + ' Schritte/s' : 'unbegrenzt') + ' (F5/F6)';
    var label = document.getElementById('pace');
    if (label) label.textContent = text;
    document.title = 'Umlaufkurven - ' + text;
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

  // The program has ended: the page says so and the speaker falls silent.
  web_page_ended__deps: ['$WebPage'],
  web_page_ended: function(status) {
    if (WebPage.gain) WebPage.gain.gain.value = 0;
    Module['umlaufExitStatus'] = status;
    var label = document.getElementById('ended');
    if (label) {
      label.textContent = status === 0 ? 'Programm beendet' : 'Programm beendet (Status ' + status + ')';
      label.hidden = false;
    }
    document.body.classList.add('ended');
  },
});
