// Library entries and character documents for the browser tests, built from the shipped
// catalogue: a full character touches every row a page can show.
import { readFileSync } from 'node:fs';

const data = (name) => JSON.parse(readFileSync(new URL(`../../../ui/assets/data/${name}.json`, import.meta.url), 'utf8'));

// A word of `length` letters with no break opportunity in it.
export const unbroken = (length, seed = 'W') => seed.repeat(length);

const id = (n) => `00000000-0000-4000-8000-${String(n).padStart(12, '0')}`;

// `count` library entries; with `long`, every name and archetype is one unbroken word of 1,000 letters.
export function summaries(count, { long = false } = {}) {
  return Array.from({ length: count }, (_, n) => ({
    id: id(n + 1),
    name: long ? unbroken(1000, 'N') : `Runner ${n + 1}`,
    metatype: 'Ork',
    archetype: long ? unbroken(1000, 'A') : 'Street Samurai',
    last_modified: '2026-12-15T21:30:00.000Z',
    file_path: '',
  }));
}

const ATTRIBUTES = ['body', 'agility', 'reaction', 'strength', 'willpower', 'logic', 'intuition', 'charisma', 'edge'];

// Every attribute and skill raised, 10 qualities, 30 gear lines across all categories, 10 contacts
// and 10 knowledge skills. With `long`, every free text is one unbroken word of 1,000 letters;
// with `unassigned`, no priority is chosen yet.
export function fullCharacter({ long = false, unassigned = false } = {}) {
  const text = (plain, seed) => (long ? unbroken(1000, seed) : plain);
  const skills = Object.fromEntries(data('skills').skills.map((skill, n) => [skill.id, {
    rank: 1 + (n % 6),
    ...(n % 3 === 0 ? { specialization: text('Sprint', 'S') } : {}),
  }]));
  const qualities = data('qualities').qualities;
  const chosen = [...qualities.filter((q) => q.type === 'positive').slice(0, 5),
    ...qualities.filter((q) => q.type === 'negative').slice(0, 5)];
  // Round robin over the categories until 30 lines: every category is bought from.
  const categories = data('gear').categories.map((c) => [...c.gear]);
  const gear = [];
  while (gear.length < 30) {
    for (const items of categories) {
      const item = items.shift();
      if (item && gear.length < 30) {
        gear.push({ gear_id: item.id, name: long ? unbroken(1000, 'G') : item.name,
          quantity: 1 + (gear.length % 3), unit_cost: item.cost, notes: '' });
      }
    }
  }
  return {
    id: id(1),
    meta: {
      name: text('Kestrel Vance', 'N'),
      metatype: 'Ork',
      archetype: text('Street Samurai', 'A'),
      gender: text('Female', 'X'),
      history: {
        background: text('Raised in the Barrens.', 'B'),
        appearance: text('Tall, scarred.', 'P'),
        personality: text('Quiet.', 'Q'),
        notes: text('Owes a fixer.', 'O'),
      },
      table_comfort: [],
    },
    priorities: unassigned
      ? { metatype: 'Unassigned', attributes: 'Unassigned', skills: 'Unassigned', magic_resonance: 'Unassigned',
        resources: 'Unassigned', magic_type: 'Mundane' }
      : { metatype: 'C', attributes: 'A', skills: 'B', magic_resonance: 'E', resources: 'D', magic_type: 'Mundane' },
    attributes: {
      ...Object.fromEntries(ATTRIBUTES.map((name, n) => [name, { base: 1, points_spent: 1 + (n % 4) }])),
      essence: 6,
    },
    skills,
    qualities: chosen.map((q) => ({ quality_id: q.id, notes: '' })),
    gear,
    contacts: Array.from({ length: 10 }, (_, n) => ({
      name: text(`Contact ${n + 1}`, 'C'), archetype: text('Fixer', 'F'), loyalty: 1 + (n % 3), connection: 1 + (n % 4), notes: '',
    })),
    knowledge_skills: Array.from({ length: 10 }, (_, n) => ({
      name: text(`Knowledge ${n + 1}`, 'K'), category: n % 2 ? 'Language' : 'Knowledge', rank: 1 + (n % 4), is_native_language: n === 1,
    })),
    karma: { total: 50, spent: 0, karma_to_nuyen: 0 },
    nuyen: { total: 50000, spent: 0 },
  };
}
