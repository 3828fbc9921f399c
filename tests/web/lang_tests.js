// The page in other languages: ?lang=en shows the native --lang en screens pixel for pixel (and
// every other language of the list its native screen), the switch in the strip restarts the
// program in the other language and is remembered for the next visit, ?lang= wins over what is
// remembered, and the page's own texts (strip, keypad, "?" panel, end box, the message of a page
// opened as a file, a link's refusal) follow; French stands for the languages after English.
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

// The codes of the program's languages, as the build wrote the page's table of texts.
function languages() {
  const text = require('fs').readFileSync(path.join(lib.SITE, 'page_text_table.js'), 'utf8');
  return Object.keys(JSON.parse(text.slice(text.indexOf('{'), text.lastIndexOf('}') + 1)));
}

module.exports = function register(test, {check, until, describe}) {
  for (const code of languages().slice(2)) {
    test(`?lang=${code}: run.txt shows the native --lang ${code} screen`, async (env) => {
      const native = lib.readShot(path.join(lib.runNative('run.txt', ['--no-mouse', '--lang', code]), 'run.png'));
      const page = await lib.openPage(env, `script=run.txt&no-mouse&lang=${code}`);
      const written = lib.decodePng(await lib.pageFile(page, 'run.png'));
      const d = lib.compare(written.pixels, native.pixels);
      check(d.count === 0, `the page's shot file: ${describe(d)}`);
      check(page.errors.length === 0, page.errors.join('; '));
      await page.context().close();
    });
  }

  test('?lang=fr: the strip, the switch and the "?" panel speak French, and so does a refused link', async (env) => {
    const context = await env.browser.newContext({viewport: {width: 1400, height: 1000}});
    const asked = [];
    context.on('request', (r) => asked.push(new URL(r.url()).pathname.replace(/^.*\//, '')));
    const page = await lib.openPage(env, 'no-mouse&lang=fr#kein-link', context);
    check(await programTopic(page) === ' Orbite terrestre en 3D (Kepler I)   ', 'the program does not run in French');
    check(await page.evaluate(() => document.documentElement.lang) === 'fr', 'the page is not French');
    const names = await page.evaluate(() => [...document.querySelectorAll('#strip button')].map((b) => b.textContent));
    for (const name of ['Échap', 'Entrée', 'Cadence -', 'Cadence +', 'Plein écran', 'Image', 'Net', 'DE', 'EN', 'FR'])
      check(names.includes(name), `no button "${name}" among ${names.join(', ')}`);
    check(await page.getAttribute('#lang-fr', 'aria-pressed') === 'true', 'FR is not marked');
    check(await page.getAttribute('#lang-fr', 'title') === 'Langue: Français',
          await page.getAttribute('#lang-fr', 'title'));
    check(/^Cadence \d+ pas\/s$/.test(await page.textContent('#pace')), await page.textContent('#pace'));
    const message = await page.textContent('#message');
    check(message.startsWith('Lien : ') && !/Link|Sitzung|Programm/.test(message), `the refusal: ${message}`);
    await page.getByRole('button', {name: '?', exact: true}).click();
    const text = await page.getByRole('dialog').textContent();
    for (const word of ['mécanique céleste', 'Clavier', 'Souris', 'Écran tactile', 'Leçons', '17 modèles', 'FR'])
      check(text.includes(word), `the panel does not mention "${word}"`);
    // The program holds German only; the page fetched the French catalogue and no other.
    const catalogues = asked.filter((f) => f.startsWith('catalogue_'));
    check(catalogues.length >= 1 && catalogues.every((f) => f === 'catalogue_fr.txt'), `fetched: ${catalogues.join(', ')}`);
    check(page.errors.length === 0, page.errors.join('; '));
    await context.close();
  });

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

  test('the DE | EN switch in the strip restarts the program in English and the next visit keeps it', async (env) => {
    const context = await env.browser.newContext({viewport: {width: 1400, height: 1000}, locale: 'en-US'});
    // An English browser still starts in German.
    const page = await lib.openPage(env, 'no-mouse', context);
    check(await programTopic(page) === TOPIC1_DE, 'the program does not start in German');
    check(await page.evaluate(() => document.documentElement.lang) === 'de', 'the page is not German');
    check(await page.getAttribute('#lang-de', 'aria-pressed') === 'true', 'DE is not marked');
    check(await page.getAttribute('#lang-en', 'aria-pressed') === 'false', 'EN is marked');
    // The switch is two buttons of the strip, side by side and off the screen.
    const boxes = await page.evaluate(() => ['#lang-de', '#lang-en', '#screen'].map((s) => {
      const e = document.querySelector(s);
      const r = e.getBoundingClientRect();
      return {x0: r.left, y0: r.top, x1: r.right, y1: r.bottom, text: e.textContent,
              inStrip: e.parentElement.id === 'strip'};
    }));
    const [de, en, screen] = boxes;
    check(de.text === 'DE' && en.text === 'EN', `the switch reads ${de.text} | ${en.text}`);
    check(de.inStrip && en.inStrip, 'the switch is not in the strip');
    for (const b of [de, en])
      check(b.x1 <= screen.x0 || b.x0 >= screen.x1 || b.y1 <= screen.y0 || b.y0 >= screen.y1,
            `a language button ${JSON.stringify(b)} lies over the screen ${JSON.stringify(screen)}`);
    await Promise.all([page.waitForNavigation(), page.click('#lang-en')]);
    await afterReload(page);
    check(new URL(page.url()).searchParams.get('lang') === 'en', page.url());
    check(await programTopic(page) === TOPIC1_EN, 'the program does not run in English after the switch');
    check(await page.evaluate(() => document.documentElement.lang) === 'en', 'the page is not English');
    check(await page.getAttribute('#lang-en', 'aria-pressed') === 'true', 'EN is not marked');
    // The topic brings its own pace; F5 halves it, and the strip says so in English.
    const paceBefore = await page.textContent('#pace');
    check(/^Pace \d+ steps\/s$/.test(paceBefore), `the pace reads "${paceBefore}"`);
    await page.keyboard.press('F5');
    await page.waitForFunction((before) => {
      const t = document.getElementById('pace').textContent;
      return t !== before && /^Pace \d+ steps\/s$/.test(t);
    }, paceBefore, {timeout: 5000});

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

  test('?lang=en: the strip, the keypad and the "?" panel speak English', async (env) => {
    const page = await lib.openPage(env, 'script=hold_field.txt&lang=en');
    await lib.pageFile(page, 'field.png');
    await page.waitForSelector('#keypad:not([hidden])', {timeout: 5000});
    const names = await page.evaluate(() => [...document.querySelectorAll('#strip button, #keypad button')]
                                          .map((b) => b.textContent));
    for (const name of ['Esc', 'Enter', 'Pace -', 'Pace +', 'Fullscreen', 'Picture', 'Sharp', '?', 'DE', 'EN',
                        'Del', 'OK'])
      check(names.includes(name), `no button "${name}" among ${names.join(', ')}`);
    for (const german of ['Tempo -', 'Tempo +', 'Vollbild', 'Bild', 'Scharf', 'Entf'])
      check(!names.includes(german), `a German button "${german}"`);
    check(/^Pace \d+ steps\/s$/.test(await page.textContent('#pace')), await page.textContent('#pace'));
    check(await page.getAttribute('#strip', 'aria-label') === 'Keys', 'the strip is not labelled in English');
    await page.getByRole('button', {name: '?', exact: true}).click();
    const panel = page.locator('#help');
    check(await panel.isVisible(), 'no panel after "?"');
    const text = await panel.textContent();
    for (const word of ['celestial mechanics', 'Keyboard', 'Mouse', 'Touch', 'Key strip', 'Pace +', 'Fullscreen',
                        'Sharp', 'Close'])
      check(text.includes(word), `the panel does not mention "${word}"`);
    for (const german of ['Tastatur', 'Berührung', 'Schließen', 'Himmelsmechanik'])
      check(!text.includes(german), `the panel says "${german}"`);
    await page.getByRole('button', {name: 'Close', exact: true}).click();
    check(!(await panel.isVisible()), 'the panel stays after "Close"');
    check(page.errors.length === 0, page.errors.join('; '));
    await page.context().close();
  });

  test('?lang=en: the lesson list and a lesson\'s pauses are English', async (env) => {
    const page = await lib.openPage(env, 'lesson=kepler2&no-mouse&lang=en');
    await page.waitForFunction(() => document.querySelectorAll('#lesson-list option').length > 1, null,
                               {timeout: 5000});
    const titles = await page.$$eval('#lesson-list option', (os) => os.map((o) => o.textContent));
    check(titles.includes('Kepler II: equal areas'), `lessons: ${titles.join(', ')}`);
    for (const german of ['Flucht', 'Doppelstern', 'Periheldrehung', 'Raketenschub', 'Lektionen'])
      check(!titles.some((t) => t.includes(german)), `a German lesson title "${german}" in ${titles.join(', ')}`);
    await page.waitForSelector('#lesson-pause:not([hidden])', {timeout: 10000});
    const pause = await page.textContent('#lesson-pause-text');
    check(pause.startsWith("Kepler's second law"), pause);
    check((await page.title()).includes('(Space: go on)'), await page.title());
    check(page.errors.length === 0, page.errors.join('; '));
    await page.context().close();
  });

  test('?lang=en: the end box is English and "Start again" starts the program in English', async (env) => {
    const page = await lib.openPage(env, 'lang=en');
    check(await programTopic(page) === TOPIC1_EN, 'the program does not start in English');
    // " Quit program " at the foot of the topic list, then in the end question.
    for (const [x, y] of [[30, 4], lib.QUIT_ROW, [60, 34]]) {
      const p = await lib.screenPoint(page, x, y);
      await page.mouse.click(p.x, p.y);
      await page.waitForTimeout(300);
    }
    await page.waitForFunction(() => Module.umlaufExitStatus === 0, null, {timeout: 10000});
    check(await page.textContent('#ended') === 'Program ended', await page.textContent('#ended'));
    await page.evaluate(() => { window.samePage = true; });
    await page.getByRole('button', {name: 'Start again', exact: true}).click();
    await page.waitForFunction(() => Module.umlaufFigures && Module.umlaufFigures.frames > 0 &&
                                         Module.umlaufExitStatus === undefined, null, {timeout: 20000});
    check(await page.evaluate(() => window.samePage === true), 'the page was loaded again');
    check(await programTopic(page) === TOPIC1_EN, 'the new start is not English');
    check(page.errors.length === 0, page.errors.join('; '));
    await page.context().close();
  });

  test('?lang=en: opened as a file the page says in English how to serve it', async (env) => {
    const page = await env.browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto('file://' + path.join(lib.SITE, 'index.html') + '?lang=en');
    await page.waitForTimeout(500);
    const text = await page.textContent('#served');
    check(text.includes('web server') && text.includes('make serve') && !text.includes('Webserver'),
          `the message: ${text}`);
    check(errors.length === 0, errors.join('; '));
    await page.context().close();
  });
};
