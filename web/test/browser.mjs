// Debian's chromium, headless, for the browser tests and the benchmark:
// nothing is downloaded, no profile is shared, nothing goes to the network.

import {mkdtemp, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import puppeteer from 'puppeteer-core';

const kChromium = process.env.KESTRUM_CHROMIUM ?? '/usr/bin/chromium';

// The browser and a function that closes it and removes its profile.
export async function launchBrowser() {
  const profile = await mkdtemp(join(tmpdir(), 'kestrum-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`,
  ];
  // Chromium refuses to start as root with its sandbox.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: kChromium,
    ignoreDefaultArgs: true,
    args,
    pipe: true,
  });
  const close = async () => {
    await browser.close();
    await rm(profile, {recursive: true, force: true});
  };
  return {browser, close};
}
