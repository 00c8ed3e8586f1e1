// axe-core's rules run inside the page on the screen now shown.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// Makes `window.axe` available in every document the page loads.
export const installAxe = (page) => page.addInitScript(AXE);

// Every violation axe-core finds on the screen, one line per element:
// { id, impact, line } with the rule, its impact and where it was found.
export const axeViolations = (page) => page.evaluate(async () => {
  const { violations } = await window.axe.run(document, { resultTypes: ['violations'] });
  return violations.flatMap((rule) => rule.nodes.map((node) => ({
    id: rule.id, impact: rule.impact, line: `${rule.id} (${rule.impact}) at ${node.target.join(' ')}`,
  })));
});
