// Puts the built page together, from web/ and the module in the build
// folder:
//   BAU/seite/       the folder for any static web host: the page, its
//                    style, its script, the module (zentavo.js and
//                    zentavo.wasm), the manifest, the service worker and
//                    the icons; the service worker's cache is named by the
//                    files' contents, so each release caches anew
//   BAU/zentavo.html the page as one file, to be opened from disk: style,
//                    script and module (the WebAssembly inside) written
//                    into it, the security policy naming exactly these
//                    inline parts by their hashes
//   node web/seite-bauen.mjs BAU
import { createHash } from 'node:crypto';
import { cpSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const Web = dirname(fileURLToPath(import.meta.url));
const Bau = process.argv[2];
if (!Bau) {
  console.error('Aufruf: node web/seite-bauen.mjs BAUORDNER');
  process.exit(2);
}
const Seite = join(Bau, 'seite');
const Lesen = (Datei) => readFileSync(Datei, 'utf8');

rmSync(Seite, { recursive: true, force: true });
mkdirSync(Seite, { recursive: true });
for (const Datei of ['index.html', 'zentavo.css', 'seite.js', 'manifest.webmanifest', 'icons'])
  cpSync(join(Web, Datei), join(Seite, Datei), { recursive: true });
for (const Datei of ['zentavo.js', 'zentavo.wasm']) cpSync(join(Bau, Datei), join(Seite, Datei));

const Inhalt = createHash('sha256');
for (const Datei of ['index.html', 'zentavo.css', 'seite.js', 'zentavo.js', 'zentavo.wasm', 'manifest.webmanifest'])
  Inhalt.update(readFileSync(join(Seite, Datei)));
const Version = `zentavo-${Inhalt.digest('hex').slice(0, 16)}`;
const Dienst = Lesen(join(Web, 'sw.js'));
if (!/const VERSION = '[^']*';/.test(Dienst)) throw new Error('sw.js: VERSION fehlt');
writeFileSync(join(Seite, 'sw.js'), Dienst.replace(/const VERSION = '[^']*';/, `const VERSION = '${Version}';`));

// The single file. Inline scripts run where they stand: they go to the end
// of the body, where the deferred ones would have run.
const Hash = (Text) => `'sha256-${createHash('sha256').update(Text, 'utf8').digest('base64')}'`;
const Stil = Lesen(join(Web, 'zentavo.css'));
const Skripte = [Lesen(join(Bau, 'zentavo-einzeln.js')), Lesen(join(Web, 'seite.js'))];
const Bild = (Datei) => `data:image/png;base64,${readFileSync(join(Web, Datei)).toString('base64')}`;
let Html = Lesen(join(Web, 'index.html'));
const Ersetzen = (Muster, Neu) => {
  if (!Muster.test(Html)) throw new Error(`index.html: ${Muster} fehlt`);
  Html = Html.replace(Muster, Neu);
};
Ersetzen(/<link rel="stylesheet" href="zentavo.css">/, () => `<style>${Stil}</style>`);
Ersetzen(/<script src="zentavo.js" defer><\/script>\n?/, '');
Ersetzen(/<script src="seite.js" defer><\/script>\n?/, '');
Ersetzen(/href="icons\/zentavo-32.png"/, () => `href="${Bild('icons/zentavo-32.png')}"`);
Ersetzen(/href="icons\/zentavo-192.png"/, () => `href="${Bild('icons/zentavo-192.png')}"`);
Ersetzen(/<\/body>/, () => `${Skripte.map((s) => `<script>${s.replaceAll('</script', '<\\/script')}</script>`).join('\n')}\n</body>`);
Ersetzen(/script-src 'self'/, () => `script-src ${Skripte.map((s) => Hash(s.replaceAll('</script', '<\\/script'))).join(' ')}`);
Ersetzen(/style-src 'self'/, () => `style-src ${Hash(Stil)}`);
// The module reads its WebAssembly from the data: address it carries.
Ersetzen(/connect-src 'self'/, "connect-src data:");
writeFileSync(join(Bau, 'zentavo.html'), Html);
console.log(`${Seite}/ und ${join(Bau, 'zentavo.html')} gebaut (${Version})`);
