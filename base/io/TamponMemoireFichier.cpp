// The constructor of bdx::TamponMemoire that loads a whole file, built on the
// file class.
#include "base/io/Fichier.h"
#include "base/io/TamponMemoire.h"

namespace bdx {

TamponMemoire::TamponMemoire(const ::UniChemin& chemin)
    : maPosition(0), maFinDonnees(0), maCapacite(0), monTampon(nullptr), monTamponEmprunte(false) {
  // The mark is not looked for: the content is taken whole, from the start.
  Fichier fichier(chemin, 2, UniChaine::kCodageMacRoman, true);
  if (!fichier.EstEnBonEtat()) return;
  long lus = 0;
  char* texte = fichier.DonneToutLeTexte(&lus);
  fichier.Ferme();
  if (lus <= 0) {
    delete[] texte;
    return;
  }
  monTampon = reinterpret_cast<unsigned char*>(texte);
  maCapacite = lus;
  maFinDonnees = lus;
}

}  // namespace bdx
