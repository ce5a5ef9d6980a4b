/*
 * Supplies the browser script of the web index as one constant text. The script puts a search box
 * after the first h1 inside the element with id main and, whenever the typed text changes, hides
 * the names that do not contain it. Both sides are folded first, accents dropped and case lowered,
 * so "muller" finds "Müller". Without that element, its heading or String.normalize the script
 * ends before it changes the page.
 */
#include "html/web_script.h"

namespace torv {

std::string_view WebScript() {
  return R"js(// Filters the names of this page as you type; the page reads the same without it.
(function () {
  'use strict';
  var main = document.getElementById('main');
  var heading = main && main.querySelector('h1');
  if (!heading || !String.prototype.normalize) return;
  var fold = function (text) {
    return text.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();
  };
  var label = document.createElement('label');
  label.className = 'search';
  label.appendChild(document.createTextNode('Find on this page '));
  var input = document.createElement('input');
  input.type = 'search';
  input.autocomplete = 'off';
  label.appendChild(input);
  heading.insertAdjacentElement('afterend', label);
  // Each list of names with the heading above it: a heading that matches shows its whole list.
  var lists = Array.prototype.map.call(main.querySelectorAll('ul.persons, ul.surnames'),
    function (list) {
      var above = list.previousElementSibling;
      return {
        list: list,
        heading: above && /^H[23]$/.test(above.tagName) ? above : null,
        items: Array.prototype.map.call(list.children, function (item) {
          return { item: item, text: fold(item.textContent) };
        })
      };
    });
  input.addEventListener('input', function () {
    var wanted = fold(input.value.trim());
    lists.forEach(function (entry) {
      var whole = wanted === '' ||
        (entry.heading !== null && fold(entry.heading.textContent).indexOf(wanted) >= 0);
      var shown = 0;
      entry.items.forEach(function (name) {
        name.item.hidden = !whole && name.text.indexOf(wanted) < 0;
        if (!name.item.hidden) ++shown;
      });
      entry.list.hidden = shown === 0;
      if (entry.heading !== null) entry.heading.hidden = shown === 0;
    });
  });
})();
)js";
}

}  // namespace torv
