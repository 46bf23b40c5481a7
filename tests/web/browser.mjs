// What the page's tests and its bench row share: Debian's chromium as playwright-core
// starts it, and a static server on 127.0.0.1 that serves one page and notes each request.
import { createServer } from 'node:http';

// Headless, and quiet: the browser itself asks nothing of the network, so every request
// the tests see is the page's.
export function launchOptions() {
  return {
    executablePath: process.env.FLIPWRIGHT_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: [
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-default-apps',
      '--disable-sync',
      '--no-first-run',
      '--no-default-browser-check',
      '--metrics-recording-only',
      '--disable-domain-reliability',
      '--disable-features=Translate,OptimizationHints,MediaRouter,AutofillServerCommunication',
    ],
  };
}

// Serves page at /flipwright.html and nothing else; requests holds each path asked for.
export function serve(page) {
  const requests = [];
  const server = createServer((request, response) => {
    requests.push(request.url);
    if (request.url === '/flipwright.html') {
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
      response.end(page);
    } else {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        origin: `http://127.0.0.1:${server.address().port}`,
        requests,
        close: () => server.close(),
      });
    });
  });
}
