/*
 * Two constants written verbatim into every sheet: kStyleSheet inside the head's style element,
 * and kPrintScript right after it. The classes styled here are the ones the page builders write:
 * attr-grid and attr-box for attributes, pip and pip-filled for Edge, the cm- classes for the
 * condition monitor, derived- for derived statistics, and page and page-break for the two pages.
 */
#pragma once
// The sheet's style sheet and print-on-load script, written into every document as they are.

#include <string_view>

namespace mg::host::sheet {

// Each page is a fixed 816px wide, and .page-break, repeated under @media print, forces a printed
// page break after the front page. print-color-adjust: exact keeps the black headings and filled
// pips when printing. The five-column attr-grid lays the eight attributes, Essence and an optional
// Magic or Resonance box out in two rows.
inline constexpr std::string_view kStyleSheet =
    R"(* { box-sizing: border-box; margin: 0; padding: 0; }
body { font-family: Arial, Helvetica, sans-serif; font-size: 9pt; color: #000; background: #fff; }
.page { width: 816px; padding: 20px 24px; }
h1 { font-size: 20pt; text-align: center; letter-spacing: 6px; font-weight: 900; margin-bottom: 6px; }
h2 { font-size: 8pt; font-weight: bold; background: #000; color: #fff; padding: 2px 6px; margin: 8px 0 3px; text-transform: uppercase; letter-spacing: 1px; }
h3 { font-size: 8pt; font-weight: bold; margin: 4px 0 2px; }
.header-row { display: flex; gap: 16px; margin-bottom: 8px; font-size: 8pt; }
.header-field { flex: 1; }
.header-field span { display: block; border-bottom: 1px solid #000; padding-bottom: 1px; min-height: 14px; }
.header-label { font-size: 7pt; text-transform: uppercase; color: #555; }
.attr-grid { display: grid; grid-template-columns: repeat(5, 1fr); gap: 3px; margin-bottom: 4px; }
.attr-box { border: 1px solid #000; padding: 2px 4px; text-align: center; }
.attr-label { font-size: 6pt; text-transform: uppercase; display: block; }
.attr-val { font-size: 14pt; font-weight: bold; display: block; line-height: 1.1; }
.pip-row { display: flex; flex-wrap: wrap; gap: 2px; margin: 4px 0; }
.pip { width: 11px; height: 11px; border: 1px solid #000; display: inline-block; }
.pip-filled { background: #000; }
table { width: 100%; border-collapse: collapse; font-size: 8pt; margin-bottom: 4px; }
th { background: #ddd; font-size: 7pt; text-transform: uppercase; padding: 2px 4px; text-align: left; border: 1px solid #ccc; }
td { padding: 2px 4px; border: 1px solid #ddd; vertical-align: top; }
.derived-grid { display: grid; grid-template-columns: 1fr 1fr; gap: 2px 12px; font-size: 8pt; margin-bottom: 4px; }
.derived-row { display: flex; justify-content: space-between; border-bottom: 1px dotted #ccc; padding: 1px 0; }
.cm-track { margin-bottom: 4px; }
.cm-boxes { display: flex; flex-wrap: wrap; align-items: center; gap: 2px; }
.cm-box { width: 13px; height: 13px; border: 1px solid #000; display: inline-block; }
.cm-penalty { font-size: 7pt; font-weight: bold; padding: 0 2px; }
.two-col { display: grid; grid-template-columns: 1fr 1fr; gap: 0 16px; }
.section { margin-bottom: 6px; }
.page-break { page-break-after: always; }
@media print {
  body { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  .page-break { page-break-after: always; }
})";

// Calls window.print once the page has loaded, so opening the document brings up the print dialog.
inline constexpr std::string_view kPrintScript =
    "<script>window.onload = () => window.print();</script>";

}  // namespace mg::host::sheet
