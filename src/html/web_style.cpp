/*
 * Supplies the style sheet of the web index as one constant text, built from the narrow screen up:
 * the base rules give one column, wider screens add columns to the name lists, and the print rules
 * change them again. The media blocks stand last because their selectors weigh no more than the
 * base rules they replace and win by order. From 72rem the surnames take three columns while the
 * persons stay at two.
 */
#include "html/web_style.h"

namespace torv {

std::string_view WebStyleSheet() {
  // The search script hides list items, lists and their headings by the hidden attribute. A
  // display value set here for one of them would override the browser's own rule for that
  // attribute and show it again. The skip link is moved off the left edge instead of being hidden,
  // so that the keyboard can still reach it.
  return R"css(/* The every-name index: screen and print. */
*, *::before, *::after { box-sizing: border-box; }
html { font-family: Georgia, "DejaVu Serif", "Times New Roman", serif; line-height: 1.45;
       color: #1b1b1b; background: #ffffff; }
body { margin: 0 auto; max-width: 72rem; padding: 0 1rem 2rem; overflow-wrap: anywhere; }
a { color: #0b4f8a; }
a:focus-visible { outline: 3px solid #b35900; outline-offset: 2px; }
.skip { position: absolute; left: -100vw; top: 0.5rem; padding: 0.5rem 1rem; background: #ffffff;
        border: 2px solid #0b4f8a; }
.skip:focus { left: 1rem; }
header { border-bottom: 1px solid #c8c8c8; padding: 0.75rem 0 0.25rem; }
header .site { font-weight: bold; font-size: 1.1rem; color: inherit; }
nav ul { list-style: none; margin: 0.5rem 0; padding: 0; display: flex; flex-wrap: wrap;
         gap: 0.25rem; }
nav li a, nav li span { display: inline-block; min-width: 2rem; min-height: 2rem;
                        padding: 0.2rem 0.45rem; text-align: center; border-radius: 0.25rem; }
nav li a { background: #eef3f8; text-decoration: none; }
nav li a:hover { background: #d6e4f0; }
nav li a[aria-current="page"] { background: #0b4f8a; color: #ffffff; }
nav li span { color: #595959; }
nav.ranges li a { min-width: 4rem; }
h1 { font-size: 1.6rem; margin: 1rem 0 0.5rem; }
h2 { font-size: 1.2rem; margin: 1.25rem 0 0.25rem; font-variant: small-caps;
     letter-spacing: 0.03em; border-bottom: 1px solid #e0e0e0; }
h3 { font-size: 1.1rem; margin: 1rem 0 0.25rem; }
.headnote { max-width: 46rem; }
.search { display: block; margin: 0.5rem 0 1rem; }
.search input { font: inherit; width: 100%; max-width: 20rem; padding: 0.25rem 0.4rem;
                border: 1px solid #767676; border-radius: 0.25rem; }
ul.persons, ul.surnames { list-style: none; margin: 0; padding: 0; }
ul.persons li, ul.surnames li { padding-left: 1.5em; text-indent: -1.5em; margin: 0.1rem 0;
                                break-inside: avoid; }
.given { font-weight: bold; }
.living .given { font-weight: normal; font-style: italic; }
.refs i, .see i { font-style: italic; }
.refs > *, .dates { white-space: nowrap; }
.count { color: #4d4d4d; }
footer { margin-top: 2rem; border-top: 1px solid #c8c8c8; padding-top: 0.5rem; color: #4d4d4d;
         font-size: 0.9rem; }
@media (min-width: 48rem) {
  ul.persons, ul.surnames { columns: 2 20rem; column-gap: 2rem; }
}
@media (min-width: 72rem) {
  ul.surnames { columns: 3 18rem; }
}
@media print {
  html { font-size: 10pt; }
  body { max-width: none; padding: 0; }
  .skip, header nav, nav.ranges, .search { display: none; }
  a { color: inherit; text-decoration: none; }
  h2 { break-after: avoid; }
  ul.persons, ul.surnames { columns: 2; column-gap: 1.5rem; }
}
)css";
}

}  // namespace torv
