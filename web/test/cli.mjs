// Runs the native kestrum-cli, a few at a time.

import {execFile} from 'node:child_process';
import {availableParallelism} from 'node:os';
import {cliPath} from './paths.mjs';

const kParallel = Math.min(6, availableParallelism());
let running = 0;
const waiting = [];

async function slot() {
  if (running >= kParallel) await new Promise((resolve) => waiting.push(resolve));
  ++running;
}

function release() {
  --running;
  waiting.shift()?.();
}

// Standard output as a byte string and the exit status; statuses 0 and 1
// (too few positions) are answers, anything else an error.
export async function runCli(args) {
  await slot();
  try {
    return await new Promise((resolve, reject) => {
      execFile(cliPath, args, {encoding: 'latin1', maxBuffer: 1 << 28}, (error, stdout, stderr) => {
        const status = error?.code ?? 0;
        if (status !== 0 && status !== 1) {
          reject(new Error(`kestrum-cli ${args.join(' ')}: ${stderr || error.message}`));
        } else {
          resolve({stdout, status});
        }
      });
    });
  } finally {
    release();
  }
}
