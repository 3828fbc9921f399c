// Browser tests of what the page gives those who do not watch the screen: the orbit's tone
// (Ton, F4) follows the body's speed. Registered by run_tests.js.
'use strict';
const lib = require('./lib.js');

function check(ok, message) {
  if (!ok) throw new Error(message);
}

// The tone's pitch for a speed, as the README gives it: 220 Hz at 10 km/s, an octave per
// doubling, held between 110 and 1760 Hz.
function expectedHz(speed) {
  return Math.min(1760, Math.max(110, 220 * speed / 10000));
}

module.exports = function register(test) {
  test('Ton: during a run the tone\'s pitch follows the speed, and Ton again silences it', async (env) => {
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
    await ton.click();
    await page.waitForFunction(() => Module.umlaufTone().hz === 0, null, {timeout: 5000});
    check(await ton.getAttribute('aria-pressed') === 'false', 'Ton is still shown pressed');
    check(page.errors.length === 0, page.errors.join('; '));
    await page.context().close();
  });
};
