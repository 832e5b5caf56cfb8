// Shared by the page checks and the screenshots: converting a log with the
// pitboard command line, and Debian's Chromium started headless.
import { execFileSync, spawnSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

export const REPO = fileURLToPath(new URL('../..', import.meta.url));

// The command line under test; PITBOARD_CLI points at another build of it.
const PITBOARD_CLI =
  process.env.PITBOARD_CLI || path.join(REPO, 'build/linux/src/cli/pitboard');

// Debian's browser, never one downloaded by a test tool.
const CHROMIUM = '/usr/bin/chromium';

// Without these, Chromium running as root on a machine without internet
// keeps trying to reach its services and can hang at start.
const CHROMIUM_ARGS = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// Writes the results page of `log` (relative to the repository) to `page`.
export function convertLog(log, page) {
  execFileSync(PITBOARD_CLI, [path.join(REPO, log), '-o', page], {
    stdio: ['ignore', 'pipe', 'pipe'],
    timeout: 60_000,
  });
  return page;
}

// Builds the results site of `logs` (relative to the repository, or absolute)
// in the folder `site` with `pitboard site`.
export function buildSite(logs, site) {
  execFileSync(PITBOARD_CLI, ['site', '-o', site, ...logs.map((log) => path.resolve(REPO, log))], {
    stdio: ['ignore', 'pipe', 'pipe'],
    timeout: 120_000,
  });
  return site;
}

// The same for logs of which some are left out: the run's exit status and what
// it wrote to standard error.
export function buildSiteLeavingOut(logs, site) {
  const run = spawnSync(PITBOARD_CLI, ['site', '-o', site, ...logs.map((log) => path.resolve(REPO, log))], {
    encoding: 'utf8',
    timeout: 120_000,
  });
  return { status: run.status, stderr: run.stderr };
}

// Builds the site of the league file `league` (an absolute path) into `folder`.
export function buildLeagueSite(league, folder) {
  execFileSync(PITBOARD_CLI, ['site', '--league', league, '-o', folder], {
    stdio: ['ignore', 'pipe', 'pipe'],
    timeout: 60_000,
  });
  return folder;
}

// Playwright starts the browser with a fresh, temporary user data directory.
export function launchChromium() {
  return chromium.launch({
    executablePath: CHROMIUM,
    headless: true,
    chromiumSandbox: false,
    args: CHROMIUM_ARGS,
    timeout: 60_000,
  });
}

export function fileUrl(file) {
  return pathToFileURL(file).href;
}
