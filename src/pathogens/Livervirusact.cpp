/*
 * Supplies the liver controller's cells as hosts; homeList repeats the lookup when the one at
 * start found no controller.
 */
#include "pathogens/Livervirusact.h"

#include "core/Finder.h"
#include "core/SourceLoader.h"

const VriusGenerality::CellList* Livervirusact::homeList() {
  if (!liver) liver = Finder::Setlvctler();
  return liver ? &liver->livercellslist : nullptr;
}

const vt::Template* Livervirusact::loadTemplate() const { return SourceLoader::Setvyiganprefab(); }

void Livervirusact::initTypeFields() { liver = Finder::Setlvctler(); }
