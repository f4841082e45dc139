// Writes the service worker of a folder of the page's files:
//   node web/offline/make_service_worker.js FOLDER
// It lists every file of FOLDER, and its version is a digest of them all,
// so any change of any file is a new version.
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { dirname, join, relative, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

export const kWorkerName = 'service_worker.js';

function FilesUnder(folder, root = folder) {
  const files = [];
  for (const entry of readdirSync(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) files.push(...FilesUnder(path, root));
    else if (entry.isFile()) files.push(relative(root, path).split(sep).join('/'));
  }
  return files.sort();
}

// The worker's text for the files of `folder`.
export function ServiceWorkerText(folder) {
  const files = FilesUnder(folder).filter((file) => file !== kWorkerName);
  const digest = createHash('sha256');
  for (const file of files) {
    digest.update(file + '\0');
    digest.update(readFileSync(join(folder, file)));
  }
  // The page's address itself stands for index.html.
  const listed = ['./', ...files];
  const template = readFileSync(join(dirname(fileURLToPath(import.meta.url)), 'service_worker_template.js'), 'utf8');
  return template
    .replace('@VERSION@', digest.digest('hex').slice(0, 16))
    .replace('@FILES@', JSON.stringify(listed, null, 2));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const folder = process.argv[2];
  if (!folder) {
    process.stderr.write('usage: node make_service_worker.js FOLDER\n');
    process.exit(2);
  }
  writeFileSync(join(folder, kWorkerName), ServiceWorkerText(folder));
}
