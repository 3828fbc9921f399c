// The program's description reaches the page: the words hook when the screen's text changed,
// each announcement with its kind, F7's situation now, and Module.umlaufDescribe().
'use strict';

module.exports = function register(test, {check}) {
  test('description: the page hears the words, the announcements and F7, and can ask for all', async (env) => {
    const lib = require('./lib.js');
    const page = await lib.openPage(env, 'no-mouse&lang=de');
    // Waits for PREDICATE in the page; on a timeout says what the page heard.
    const waitFor = async (predicate, what) => {
      try {
        await page.waitForFunction(predicate, null, {timeout: 20000});
      } catch (e) {
        const heard = await page.evaluate(() => JSON.stringify(window.heard));
        check(false, `${what}; heard: ${heard}`);
      }
    };
    await page.evaluate(() => {
      window.heard = [];
      window.wordsSeen = [];
      Module.umlaufHooks.announce = (text, kind) => window.heard.push([kind, text]);
      Module.umlaufHooks.words = (json) => window.wordsSeen.push(JSON.parse(json));
    });
    for (let i = 0; i < 4; ++i) {
      await page.keyboard.press('Escape');
      await page.waitForTimeout(100);
    }
    // The topic list, one entry down, once the bar is there.
    await waitFor(() => window.heard.some(([k, t]) => k === 'entry' && t === 'Modell, 1 von 6'),
                  'the bar is not announced');
    await page.keyboard.press('Enter');
    await page.keyboard.press('ArrowDown');
    // The choices are the model menu's topics and its end, without the row of dashes between.
    await waitFor(() => window.heard.some(([k, t]) => {
      const w = window.wordsSeen[window.wordsSeen.length - 1];
      const choices = w && w.list && w.list.items.filter((e) => /\w/.test(e)).length;
      return k === 'entry' && choices === 18 && t === `Erhaltungssätze, 2 von ${choices}`;
    }), 'the second topic is not announced');
    await waitFor(() => {
      const w = window.wordsSeen[window.wordsSeen.length - 1];
      return w && w.list && w.list.active === 1 && w.list.items[1] === 'Erhaltungssätze';
    }, 'the words do not show the list on its second entry');
    const d = await page.evaluate(() => Module.umlaufDescribe());
    check(d.words.list.title === 'Themenschwerpunkt' && d.words.bar.heads[0] === 'Modell',
          JSON.stringify(d.words));
    check(d.elements.bound === true && Math.abs(d.elements.a_AE - 1) < 1e-3, JSON.stringify(d.elements));
    // F7 is the host's: the situation now, whatever the program does.
    await page.keyboard.press('F7');
    await waitFor(() => window.heard.some(([k]) => k === 'now'), 'F7 says nothing');
    const now = await page.evaluate(() => window.heard.find(([k]) => k === 'now')[1]);
    check(/^3-dimensionale Erdbahn \(Kepler I\)\. t = 0,00 Jahre, r = 0,983 AE, v = 30,3 km\/s\. Ellipse mit a = 1,00 AE/.test(now),
          now);
    // The words are told when they change, not again and again while nothing does.
    const count = await page.evaluate(() => window.wordsSeen.length);
    await page.waitForTimeout(500);
    check(await page.evaluate(() => window.wordsSeen.length) === count, 'words told while nothing changed');
    check(page.errors.length === 0, page.errors.join('; '));
    await page.context().close();
  });
};
