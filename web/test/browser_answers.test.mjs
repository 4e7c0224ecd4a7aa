// The module inside the page, in headless chromium, gives kestrum-cli's
// answers on the generated corpus. The page hands back digests: the texts
// of long motions would be many megabytes.

import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {cliAnswers, compareAnswers, hashedAnswers, moduleAnswers, moduleSvgs, storedTexts}
  from './answers.mjs';
import {PageSession} from './page.mjs';
import {loadModule} from './paths.mjs';

const kCorpusSize = Number(process.env.KESTRUM_CORPUS ?? 800);
const kSvgCount = 60;

let session;
before(async () => { session = await PageSession.start(); });
after(async () => { await session?.close(); });

test('the page answers as kestrum-cli does', async (t) => {
  const [kestrum, cli, page] =
    await Promise.all([loadModule(), cliAnswers(kCorpusSize, kSvgCount), session.fresh()]);
  const texts = storedTexts(kestrum, cli.document);
  const inPage = await page.evaluateHandle(() => window.kestrum.module);
  const answers = [];
  for (const request of cli.requests) {
    answers.push(await page.evaluate(moduleAnswers, inPage, texts, request, true));
  }
  const {total, differing} = compareAnswers(hashedAnswers(cli.answers), answers, cli.sets);

  const svgs = await page.evaluate(moduleSvgs, inPage, cli.svgTexts, cli.svgRequests);
  const svgDiffering = svgs.filter(({shown, printed}, i) =>
    shown !== cli.svgs[i] || printed !== cli.svgs[i]).length;

  const same = total - differing.length + 2 * svgs.length - svgDiffering;
  const all = total + 2 * svgs.length;
  const share = (100 * same / all).toFixed(2);
  t.diagnostic(`identical in the page: ${same} of ${all} outputs (${share}%)`);
  assert.deepEqual(differing.slice(0, 5), [], `${differing.length} outputs differ`);
  assert.equal(svgDiffering, 0, 'pictures differ');
});
