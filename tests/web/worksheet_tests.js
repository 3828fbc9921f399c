// The worksheets on the page: `Arbeitsblatt` (English `Worksheet`, French `Fiche`) beside the
// lesson list opens the chosen lesson's sheet as a print view of A4 pages in the page's
// language, with the lesson's picture and the teacher's answers on a page of their own; it is fetched only then,
// and without a chosen lesson the control does nothing. Registered by run_tests.js.
'use strict';
const path = require('path');
const lib = require('./lib.js');

// The print view the control opened: its body's text, language and picture.
async function sheetOf(view) {
  await view.waitForFunction(() => document.querySelector('section.answers') !== null &&
                                   document.querySelector('figure img').complete, null, {timeout: 10000});
  return view.evaluate(() => {
    const i = document.querySelector('figure img');
    return {text: document.body.textContent, lang: document.documentElement.lang, w: i.naturalWidth, h: i.naturalHeight};
  });
}

module.exports = function register(test, {check}) {
  for (const [lang, name, words] of [['de', 'Arbeitsblatt', ['Lösungen für die Lehrkraft', 'Hohmann-Bahn']],
                                     ['en', 'Worksheet', ['Answers for the teacher', 'The Hohmann transfer']],
                                     ['fr', 'Fiche', ['Corrigé pour l’enseignant', 'L\'orbite de Hohmann']]]) {
    test(`worksheet (${lang}): "${name}" opens the chosen lesson's sheet to print, with its picture`, async (env) => {
      const fetched = [];
      const context = await env.browser.newContext({viewport: {width: 1400, height: 1000}});
      context.on('request', (r) => { if (/worksheets\//.test(r.url())) fetched.push(r.url()); });
      // Without a lesson the control cannot be used, and nothing was fetched for it.
      const plain = await lib.openPage(env, `lang=${lang}`, context);
      const control = plain.getByRole('button', {name, exact: true});
      check(await control.isVisible(), `no "${name}" control`);
      check(await control.isDisabled(), `"${name}" works without a chosen lesson`);
      await plain.close();
      check(fetched.length === 0, `a worksheet loads with the page: ${fetched}`);

      const page = await lib.openPage(env, `lang=${lang}&lesson=hohmann`, context);
      const [view] = await Promise.all([context.waitForEvent('page'), page.getByRole('button', {name, exact: true}).click()]);
      const sheet = await sheetOf(view);
      check(fetched.length === 2 && fetched.some((u) => u.endsWith(`worksheets/hohmann.${lang}.html`)) &&
            fetched.some((u) => u.endsWith('worksheets/hohmann.png')), `fetched ${fetched}`);
      for (const w of words) check(sheet.text.includes(w), `the sheet lacks "${w}"`);
      check(sheet.lang === lang, `the sheet is in ${sheet.lang}`);
      // The picture is the lesson's screen, whole: 640 x 480 pixels.
      check(sheet.w === 640 && sheet.h === 480, `the picture is ${sheet.w} x ${sheet.h}`);
      // Printed: A4 pages, the answers starting a page of their own, no print button on paper.
      await view.emulateMedia({media: 'print'});
      check(!(await view.isVisible('button.print')), 'the print button prints');
      const pdf = await view.pdf({preferCSSPageSize: true});
      const pages = (pdf.toString('latin1').match(/\/Type\s*\/Page[^s]/g) || []).length;
      check(pages >= 2 && pages <= 3, `${pages} pages`);
      const box = pdf.toString('latin1').match(/\/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)/);
      check(box && Math.abs(box[1] - 595.92) < 2 && Math.abs(box[2] - 842.88) < 2, `page size ${box && box.slice(1)}`);
      check(page.errors.length === 0, page.errors.join('; '));
      await context.close();
    });
  }

  test('worksheet: the single file opens one from disk and offline, with its picture', async (env) => {
    const context = await env.browser.newContext({viewport: {width: 1400, height: 1000}});
    await context.setOffline(true);
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (e) => page.errors.push(e.message));
    await page.goto('file://' + path.join(lib.WEB_BUILD, 'umlaufkurven.html') + '?lesson=geozentrisch');
    await page.waitForFunction(() => window.Module && Module.umlaufFigures && Module.umlaufFigures.frames > 0,
                               null, {timeout: 20000});
    const [view] = await Promise.all([context.waitForEvent('page'),
                                      page.getByRole('button', {name: 'Arbeitsblatt', exact: true}).click()]);
    const sheet = await sheetOf(view);
    check(sheet.text.includes('Schleifen am Himmel') && sheet.lang === 'de', 'not the lesson\'s German sheet');
    check(sheet.w === 640 && sheet.h === 480, `the picture is ${sheet.w} x ${sheet.h}`);
    check(page.errors.length === 0, page.errors.join('; '));
    await context.close();
  });
};
