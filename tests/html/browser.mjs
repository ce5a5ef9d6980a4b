// The system's Chromium, driven headless by playwright-core: found on PATH (or named by
// TORV_CHROMIUM), started with no network of its own and a fresh profile. No test tool's own
// browser is ever downloaded.
import { accessSync, constants, mkdtempSync, rmSync } from 'node:fs';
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

// The browser started headless, its profile a new folder in `parent`; a failure to start throws
// with the browser's own reason. The profile is removed when the browser closes or fails to start.
export async function launchChromium(executablePath, parent = tmpdir()) {
  const profile = mkdtempSync(join(parent, 'torv-chromium-'));
  const removeProfile = () => rmSync(profile, { recursive: true, force: true });
  let context;
  try {
    context = await chromium.launchPersistentContext(profile, {
      executablePath,
      headless: true,
      args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
             '--disable-component-update', '--disable-sync'],
    });
  } catch (error) {
    removeProfile();
    throw error;
  }
  const close = context.close.bind(context);
  context.close = async (...options) => {
    await close(...options);
    removeProfile();
  };
  return context;
}
