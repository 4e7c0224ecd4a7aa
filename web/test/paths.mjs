// Where the tests find what the build made: the WebAssembly build folder
// (KESTRUM_WEB_BUILD, default build-web) and the native command line
// (KESTRUM_CLI, default build/src/cli/kestrum-cli), relative to the
// repository.

import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');

export const webBuild = resolve(root, process.env.KESTRUM_WEB_BUILD ?? 'build-web');
export const cliPath = resolve(root, process.env.KESTRUM_CLI ?? 'build/src/cli/kestrum-cli');
export const modulePath = join(webBuild, 'web', 'kestrum.mjs');
export const pagePath = join(webBuild, 'kestrum.html');
export const sitePath = join(webBuild, 'site');
export const readmePath = join(root, 'readme.txt');
// The browser tests leave their screenshots here.
export const screenshotFolder = join(webBuild, 'screenshots');

export async function loadModule() {
  const {default: createKestrum} = await import(modulePath);
  return createKestrum();
}
