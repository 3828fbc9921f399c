// Browser tests of what the page gives those who do not watch the screen: the screen as text
// passes axe-core at the title, the menu bar, an open list, a dialog, a help page and a run;
// Chromium's accessibility tree shows the highlighted entry as the arrow keys move it, in
// each language; the live region says a run's stop message; and the orbit's tone (Ton,
// F4) follows the body's speed. Registered by run_tests.js.
'use strict';
const {AxeBuilder} = require('@axe-core/playwright');
const lib = require('./lib.js');

function check(ok, message) {
  if (!ok) throw new Error(message);
}

// A text as a screen reader gets it: the screen's runs of blanks are one, none at the ends.
function spoken(text) {
  return text.replace(/\s+/g, ' ').trim();
}

// Chromium's accessibility tree: its nodes that are not ignored, each with its id, its parent's,
// its role, name, properties by name, and the nodes its properties refer to.
async function axTree(page) {
  const cdp = await page.context().newCDPSession(page);
  const {nodes} = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const byDom = new Map(nodes.filter((n) => n.backendDOMNodeId).map((n) => [n.backendDOMNodeId, n]));
  return nodes.filter((n) => !n.ignored).map((n) => {
    const props = {};
    for (const p of n.properties || []) {
      props[p.name] = p.value.relatedNodes ? p.value.relatedNodes.map((r) => byDom.get(r.backendDOMNodeId)) : p.value.value;
    }
    return {id: n.nodeId, parent: n.parentId, role: n.role && n.role.value, name: n.name ? n.name.value : '', props};
  });
}

// Where a screen reader is: the focused node, and the node its active descendant names.
async function focusAndActive(page) {
  const tree = await axTree(page);
  // The document counts as focused too; the element inside it is the one.
  const focused = tree.find((n) => n.props.focused && n.role !== 'RootWebArea');
  if (!focused) return {focused: null, active: null, tree};
  const ref = focused.props.activedescendant;
  const active = ref && ref[0] ? tree.find((n) => n.name === (ref[0].name && ref[0].name.value) && n.role === ref[0].role.value) : null;
  return {focused, active, tree};
}

// Waits until `probe` (on the page) holds.
async function until(page, probe, arg, what) {
  try {
    await page.waitForFunction(probe, arg, {timeout: 10000, polling: 50});
  } catch (e) {
    throw new Error(`never: ${what}`);
  }
}
// A part of the screen's text that shows (run in the page).
const shown = (selector) => { const e = document.querySelector(selector); return e && !e.hidden && e.textContent !== ''; };

// The six screens, each with the part of the screen's text that must be there.
const SCREENS = [
  ['the title', 'script=title.txt', 'title.png', '#spoken'],
  ['the menu bar', 'script=start.txt&no-mouse', 'start.png', '#spoken-bar'],
  ['an open list', 'script=start.txt&no-mouse', 'start.png', '#spoken-list', 'Enter'],
  ['a dialog', 'script=dialog.txt&no-mouse', 'dialog.png', '#spoken-dialog'],
  ['a help page', 'script=help.txt&no-mouse', 'help.png', '#spoken-help'],
  ['a run', 'script=run_on.txt&no-mouse', 'running.png', '#spoken-readout'],
];

const TOPIC3 = {de: ' Keplerellipse    (Kepler III)       ', en: ' Kepler orbit     (Kepler III)       ',
                fr: ' Ellipse de Kepler  (Kepler III)     '};
const MODEL = {de: ' Modell      ', en: ' Model       ', fr: ' Modèle      '};
const ESCAPED = ' Sonnensystem verlassen ';

// The tone's pitch for a speed, as the README gives it: 220 Hz at 10 km/s, an octave per
// doubling, held between 110 and 1760 Hz.
function expectedHz(speed) {
  return Math.min(1760, Math.max(110, 220 * speed / 10000));
}

module.exports = function register(test) {
  for (const [name, query, shot, part, key] of SCREENS) {
    test(`axe: ${name} has no serious or critical violation, and its text is there`, async (env) => {
      const page = await lib.openPage(env, query);
      await lib.pageFile(page, shot);
      if (key) await page.keyboard.press(key);
      await until(page, shown, part, `${part} shows text`);
      const result = await new AxeBuilder({page}).analyze();
      const bad = result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
      check(bad.length === 0, bad.map((v) => `${v.impact} ${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`).join('; '));
      // The canvas carries a name and is no image.
      const tree = await axTree(page);
      const label = await page.evaluate(() => PAGE_TEXTS.screenName);
      const screen = tree.find((n) => n.name === label);
      check(screen && screen.role === 'group', `the canvas reads as ${screen && screen.role}`);
      check(page.errors.length === 0, page.errors.join('; '));
      await page.context().close();
    });
  }

  for (const lang of Object.keys(MODEL)) {
    test(`accessibility tree (${lang}): the highlighted entry of an open list follows the arrow keys`, async (env) => {
      const page = await lib.openPage(env, `script=start.txt&no-mouse&lang=${lang}`);
      await lib.pageFile(page, 'start.png');
      await until(page, shown, '#spoken-bar', 'the menu bar');
      let at = await focusAndActive(page);
      check(at.focused && at.focused.role === 'menubar', `focus on ${at.focused && at.focused.role}`);
      check(at.active && at.active.name === spoken(MODEL[lang]), `the active head is ${at.active && at.active.name}`);
      await page.keyboard.press('Enter');
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('ArrowDown');
      const want = spoken(TOPIC3[lang]);
      const end = Date.now() + 10000;
      do {
        at = await focusAndActive(page);
        if (at.active && at.active.name === want) break;
        await page.waitForTimeout(50);
      } while (Date.now() < end);
      check(at.focused && at.focused.role === 'listbox', `focus on ${at.focused && at.focused.role}`);
      check(at.active && at.active.role === 'option' && at.active.name === want,
            `the active option is ${at.active && at.active.name}, not ${want}`);
      // The 17 topics and the end of the program; the row of dashes between them is no option.
      const options = at.tree.filter((n) => n.role === 'option' && n.parent === at.focused.id);
      check(options.length === 18 && options.every((o) => /\w/.test(o.name)),
            `${options.length} options: ${options.map((o) => o.name)}`);
      check(options.filter((o) => o.props.selected).map((o) => o.name).join() === want,
            `selected: ${options.filter((o) => o.props.selected).map((o) => o.name)}`);
      // The focused list says its entry; the live region does not say it again.
      const twice = await page.$$eval('#spoken-live p[data-kind="entry"]', (es) => es.map((e) => e.textContent));
      check(twice.length === 0, `the live region says ${twice}`);
      check(page.errors.length === 0, page.errors.join('; '));
      await page.context().close();
    });
  }

  test('end: the live region says that the program ended, and the end box passes axe', async (env) => {
    const page = await lib.openPage(env, 'script=quit.txt');
    await until(page, () => { const p = document.querySelector('#spoken-live p:last-child');
                              return p && p.textContent === 'Programm beendet'; }, null, 'the end said');
    const result = await new AxeBuilder({page}).analyze();
    const bad = result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
    check(bad.length === 0, bad.map((v) => `${v.impact} ${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`).join('; '));
    await page.context().close();
  });

  test('readout: during a slow run the screen\'s text keeps its labelled values up to date', async (env) => {
    // Topic 4 runs at 5 steps/s.
    const page = await lib.openPage(env, 'script=run_on.txt&no-mouse');
    await lib.pageFile(page, 'running.png');
    await until(page, shown, '#spoken-readout', 'the readout');
    const values = () => page.$$eval('#spoken-readout > *', (es) => es.map((e) => e.tagName + ' ' + e.textContent));
    const before = await values();
    check(before.some((v) => /^DT Entfernung\s+r$/.test(v)) && before.some((v) => /^DD [\d.]+ AE$/.test(v)),
          `the readout reads ${before}`);
    await page.waitForTimeout(2000);
    const after = await values();
    check(after.length === before.length && after.join() !== before.join(), `the readout stays ${after}`);
    await page.context().close();
  });

  test('live region: a run that leaves the solar system ends with its stop message said, and Vorlesen says the situation', async (env) => {
    const page = await lib.openPage(env, 'script=escape.txt&no-mouse&speed=0');
    await until(page, (text) => Array.from(document.querySelectorAll('#spoken-live p'))
                                    .some((p) => p.textContent.replace(/\s+/g, ' ').trim() === text),
                spoken(ESCAPED), 'the stop message in the live region');
    const region = await page.$eval('#spoken-live', (e) => [e.getAttribute('aria-live'), e.closest('[aria-hidden]')]);
    check(region[0] === 'polite' && region[1] === null, `the region is ${region}`);
    // The run's start was said before it.
    const said = await page.$$eval('#spoken-live p', (ps) => ps.map((p) => p.dataset.kind));
    check(said.includes('run') && said[said.length - 1] === 'stop', `said: ${said}`);
    // Vorlesen says the situation now; the focus stays with the screen's text, where the
    // program's keys work.
    await page.getByRole('button', {name: 'Vorlesen', exact: true}).click();
    await until(page, () => { const p = document.querySelector('#spoken-live p:last-child'); return p && p.dataset.kind === 'now'; },
                null, 'Vorlesen says the situation');
    const now = await page.$eval('#spoken-live p:last-child', (p) => p.textContent);
    check(now.startsWith('Flucht aus dem Sonnensystem (2-dim)'), now);
    check(await page.evaluate(() => document.getElementById('spoken').contains(document.activeElement)),
          `the focus went to ${await page.evaluate(() => document.activeElement.outerHTML.slice(0, 80))}`);
    check(page.errors.length === 0, page.errors.join('; '));
    await page.context().close();
  });

  test('Ton: during a run the tone\'s pitch follows the speed, it clicks at the far end, and Ton again silences it', async (env) => {
    const page = await lib.openPage(env, 'script=tone_run.txt&no-mouse&speed=60');
    const ton = page.getByRole('button', {name: 'Ton', exact: true});
    check(await ton.getAttribute('aria-pressed') === 'false', 'the tone is on at the start');
    await ton.click();
    await page.waitForFunction(() => Module.umlaufTone().hz > 0, null, {timeout: 20000});
    check(await ton.getAttribute('aria-pressed') === 'true', 'Ton is not shown pressed');
    // Over some seconds of topic 3 the speed falls from 34 km/s towards the far end.
    const samples = [];
    for (let i = 0; i < 16; ++i) {
      samples.push(await page.evaluate(() => ({tone: Module.umlaufTone(), v: Module.umlaufState().V})));
      await page.waitForTimeout(250);
    }
    for (const s of samples)
      check(Math.abs(s.tone.hz - expectedHz(s.v)) < 0.5, `${s.tone.hz} Hz at ${s.v} m/s`);
    const speeds = samples.map((s) => s.v);
    check(Math.max(...speeds) / Math.min(...speeds) > 1.2, `the speed hardly changed: ${speeds}`);
    // The oscillator itself glides after the pitch it was given.
    const last = samples[samples.length - 1].tone;
    check(last.frequency !== null && Math.abs(last.frequency - last.hz) / last.hz < 0.05,
          `the oscillator sounds ${last.frequency} Hz for ${last.hz} Hz`);
    // A click at the far end (the orbit takes some 5 s at this pace), where the speed is least.
    const firstClick = samples.findIndex((s) => s.tone.clicks > 0);
    const slowest = speeds.indexOf(Math.min(...speeds));
    check(firstClick > 0 && Math.abs(firstClick - slowest) <= 1,
          `the first click by sample ${firstClick}, the slowest sample ${slowest}: ${speeds}`);
    await ton.click();
    await page.waitForFunction(() => Module.umlaufTone().hz === 0, null, {timeout: 5000});
    check(await ton.getAttribute('aria-pressed') === 'false', 'Ton is still shown pressed');
    check(page.errors.length === 0, page.errors.join('; '));
    await page.context().close();
  });
};
