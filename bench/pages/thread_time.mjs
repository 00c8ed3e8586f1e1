// What the page's main thread did inside events marked with the user-timing marks
// "mg-event-start" and "mg-event-end": a trace of the page through the DevTools protocol gives,
// for each marked event, its wall time, the main thread's own CPU time (the marks' thread
// clock), and the time spent inside it compiling WebAssembly functions on their first call and
// collecting garbage. An event whose wall time far exceeds its thread time waited for the CPU
// (another process ran): the machine's load, not the page's work.

const CATEGORIES = ['blink.user_timing', 'v8', 'v8.wasm', 'disabled-by-default-v8.wasm.detailed',
                    'devtools.timeline'];
const COMPILING = new Set(['wasm.CompileLazy']);
const COLLECTING = new Set(['MinorGC', 'MajorGC']);

// Runs `act()` with the page traced; answers its result and the marked events in order, each
// { wall, thread, compile, gc } in milliseconds.
export async function traceMarkedEvents(page, act) {
  const cdp = await page.context().newCDPSession(page);
  const trace = [];
  cdp.on('Tracing.dataCollected', ({ value }) => trace.push(...value));
  const complete = new Promise((resolve) => cdp.once('Tracing.tracingComplete', resolve));
  await cdp.send('Tracing.start', { traceConfig: { includedCategories: CATEGORIES },
                                    transferMode: 'ReportEvents' });
  const result = await act();
  await cdp.send('Tracing.end');
  await complete;
  await cdp.detach();
  return { result, events: markedEvents(trace) };
}

function markedEvents(trace) {
  const starts = trace.filter((e) => e.name === 'mg-event-start');
  const ends = trace.filter((e) => e.name === 'mg-event-end');
  if (starts.length === 0) return [];
  const main = starts[0].tid;
  const spans = trace.filter((e) => e.ph === 'X' && e.tid === main &&
                                    (COMPILING.has(e.name) || COLLECTING.has(e.name)));
  const inside = (start, end, names) => spans
    .filter((e) => names.has(e.name) && e.ts >= start.ts && e.ts + e.dur <= end.ts)
    .reduce((sum, e) => sum + e.dur / 1000, 0);
  // The marks come in start-end pairs in the order the events ran; an end mark of an outer
  // timing closes after its inner pairs, so pairs are taken in order while they alternate.
  const events = [];
  for (let i = 0; i < Math.min(starts.length, ends.length); ++i) {
    const [start, end] = [starts[i], ends[i]];
    if (end.ts < start.ts || (starts[i + 1] && starts[i + 1].ts < end.ts)) break;
    events.push({ wall: (end.ts - start.ts) / 1000, thread: (end.tts - start.tts) / 1000,
                  compile: inside(start, end, COMPILING), gc: inside(start, end, COLLECTING) });
  }
  return events;
}
