// The page in English: ?lang=en shows the native --lang en screens pixel for pixel, the
// DE | EN switch restarts the program in the other language and is remembered for the next
// visit, ?lang= wins over what is remembered, and the page's own texts follow.
'use strict';
const path = require('path');
const lib = require('./lib.js');

const TOPIC1_DE = ' 3-dimensionale Erdbahn (Kepler I)   ';
const TOPIC1_EN = " Earth's orbit in 3-D   (Kepler I)   ";

// The topic name the program reports, past the intro and the title: which language it runs in.
async function programTopic(page) {
  for (let i = 0; i < 4; ++i) {
    await page.keyboard.press('Escape');
    await page.waitForTimeout(100);
  }
  await page.waitForFunction(() => Module.umlaufState && Module.umlaufState()['WELT3D.NAME'] !== '',
                             null, {timeout: 20000});
  return page.evaluate(() => Module.umlaufState()['WELT3D.NAME']);
}

// The page after a navigation that the switch started: the program runs again.
async function afterReload(page) {
  await page.waitForLoadState('load');
  await page.waitForFunction(() => window.Module && Module.umlaufFigures && Module.umlaufFigures.frames > 0,
                             null, {timeout: 20000});
}

module.exports = function register(test, {check, until, describe}) {
  for (const [script, shot] of [['run.txt', 'run.png'], ['help.txt', 'help.png'], ['dialog.txt', 'dialog.png']]) {
    test(`?lang=en: ${script} shows the native --lang en screen`, async (env) => {
      const native = lib.readShot(path.join(lib.runNative(script, ['--no-mouse', '--lang', 'en']), shot));
      const german = lib.readShot(path.join(lib.runNative(script, ['--no-mouse']), shot));
      check(lib.compare(native.pixels, german.pixels).count > 0, 'the English screen is the German one');
      const page = await lib.openPage(env, `script=${script}&no-mouse&lang=en`);
      const written = lib.decodePng(await lib.pageFile(page, shot));
      const d = lib.compare(written.pixels, native.pixels);
      check(d.count === 0, `the page's shot file: ${describe(d)}`);
      const c = await until(async () => lib.compare(await lib.canvasPixels(page, native.palette), native.pixels));
      check(c.count === 0, `canvas: ${describe(c)}`);
      check(page.errors.length === 0, page.errors.join('; '));
      await page.context().close();
    });
  }

  test('the DE | EN switch restarts the program in English and the next visit keeps it', async (env) => {
    const context = await env.browser.newContext({viewport: {width: 1400, height: 1000}, locale: 'en-US'});
    // An English browser still starts in German.
    const page = await lib.openPage(env, 'no-mouse', context);
    check(await programTopic(page) === TOPIC1_DE, 'the program does not start in German');
    check(await page.evaluate(() => document.documentElement.lang) === 'de', 'the page is not German');
    check(await page.getAttribute('#lang-de', 'aria-pressed') === 'true', 'DE is not marked');
    check((await page.textContent('#lang')).replace(/\s+/g, ' ').trim() === 'DE | EN', await page.textContent('#lang'));
    await Promise.all([page.waitForNavigation(), page.click('#lang-en')]);
    await afterReload(page);
    check(new URL(page.url()).searchParams.get('lang') === 'en', page.url());
    check(await programTopic(page) === TOPIC1_EN, 'the program does not run in English after the switch');
    check(await page.getAttribute('#lang-en', 'aria-pressed') === 'true', 'EN is not marked');
    check(await page.textContent('#trace') === 'Orbit data (CSV)', await page.textContent('#trace'));
    await page.keyboard.press('F5');
    await page.waitForTimeout(50);
    check(await page.textContent('#pace') === 'Pace 50 steps/s (F5/F6)', await page.textContent('#pace'));

    // The next visit, without ?lang=, remembers English; ?lang=de wins over it and is not kept.
    const next = await lib.openPage(env, 'no-mouse', context);
    check(await programTopic(next) === TOPIC1_EN, 'the next visit forgot English');
    const asked = await lib.openPage(env, 'no-mouse&lang=de', context);
    check(await programTopic(asked) === TOPIC1_DE, '?lang=de does not win over the remembered English');
    const unknown = await lib.openPage(env, 'no-mouse&lang=xx', context);
    check(await programTopic(unknown) === TOPIC1_EN, 'an unknown ?lang= does not fall back to the remembered one');
    check(page.errors.length + next.errors.length + asked.errors.length + unknown.errors.length === 0,
          [...page.errors, ...next.errors, ...asked.errors, ...unknown.errors].join('; '));
    await context.close();
  });

  test('?lang=en: the end of the program is said in English', async (env) => {
    const page = await lib.openPage(env, 'script=quit.txt&lang=en');
    await page.waitForFunction(() => Module.umlaufExitStatus !== undefined, null, {timeout: 10000});
    check(await page.textContent('#ended') === 'Program ended', await page.textContent('#ended'));
    check(page.errors.length === 0, page.errors.join('; '));
    await page.context().close();
  });
};
