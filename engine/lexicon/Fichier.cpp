#include "engine/lexicon/Fichier.h"

Fichier::~Fichier() {
  FermeSiOuvert();
  // A file opened through Ouvre alone has no open flag: its descriptor is
  // closed all the same.
  if (monDescripteur >= 0) Fichier::Ferme();
}

void Fichier::FermeSiOuvert() {
  if (monEstOuvert) {
    Ferme();
    monEstOuvert = false;
  }
}
