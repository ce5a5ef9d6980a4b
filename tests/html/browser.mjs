// The system's Chromium, driven headless by playwright-core: found on PATH (or named by
// TORV_CHROMIUM), started with no network of its own and a fresh profile. No test tool's own
// browser is ever downloaded.
import { accessSync, constants, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import { chromium } from 'playwright-core';

const kNames = ['chromium', 'chromium-browser', 'google-chrome', 'google-chrome-stable'];

// The full path of the browser, or null when there is none on this machine.
export function findChromium() {
  const named = process.env.TORV_CHROMIUM;
  if (named) return named;
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    if (!folder) continue;
    for (const name of kNames) {
      const path = join(folder, name);
      try {
        accessSync(path, constants.X_OK);
        return path;
      } catch {
        // not here
      }
    }
  }
  return null;
}

// The browser started headless; a failure to start throws with the browser's own reason.
export async function launchChromium(executablePath) {
  const profile = mkdtempSync(join(tmpdir(), 'torv-chromium-'));
  return chromium.launchPersistentContext(profile, {
    executablePath,
    headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
}
