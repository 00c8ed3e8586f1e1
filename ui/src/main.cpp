// The page module's entry: for now it only shows that the module started, with one line of text
// in the document body.
#include <emscripten/val.h>

#include <string>

int main() {
  using emscripten::val;
  val document = val::global("document");
  val line = document.call<val>("createElement", std::string("p"));
  line.set("textContent", std::string("Marrowgate front end started"));
  document["body"].call<void>("appendChild", line);
}
