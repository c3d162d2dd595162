#include "engine/lexicon/Dico.h"

#include "base/io/DossiersApplication.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/IDicoUsager.h"
#include "engine/lexicon/TablesHuffLexique.h"

Dico::Dico(ServicesAnalex* analex) : DicoAgent(analex) {}

Dico::~Dico()
{
    for (Niveau12DeTRIE*& niveau : mesNiveauxUsager) {
        delete niveau;
        niveau = nullptr;
    }
}

void Dico::Ouvre(int racine)
{
    // 1. The four shared code tables.
    AssureTablesCodesQuatreCaracteres();
    // 2. Level 2 on its own window.
    monNiveau2.RepositionneFenetre();
    // 3. The shared data (an engine error leaves here when it cannot load).
    const DonneesZaduzodu* donnees = DonneDonneesZaduzodu();
    mesDonnees = donnees;
    monNiveau1.MetsDecodeurs(gTablesHuff, &donnees->DonneTables());
    monNiveau1.MetsDonnees(donnees->DonneTrie(), donnees->DonneTailleTrie());
    monNiveau2.MetsDecodeurs(gTablesHuff, &donnees->DonneTables());
    monNiveau2.MetsRegion(donnees->DonneRegion(), donnees->DonneTailleNiveau2(), donnees->DonneDebuts());
    // 4. Links and analyser.
    monNiveau1.MetsNiveauSuivant(&monNiveau2);
    monNiveau1.MetsAnalex(monAnalex, this);
    monNiveau2.MetsAnalex(monAnalex, this);
    // 5. The personal level.
    if (mesNiveauxUsager[0] == nullptr) mesNiveauxUsager[0] = new Niveau12DeTRIE(monAnalex);
    mesNiveauxUsager[0]->MetsDecodeurs(gTablesHuff, &donnees->DonneTables());
    mesNiveauxUsager[0]->MetsAnalex(monAnalex, this);
    if (!donnees->DonneTables().mesCategoriesPersonnelles.empty()) {
        mesNiveauxUsager[0]->MetsCategories(donnees->DonneTables().mesCategoriesPersonnelles.data());
    }
    estTolerant = 0;
    // 6. The personal dictionary of the support folder, with the recovery of
    // a damaged file; only in a program that has installed its store (the
    // folder is not even looked for otherwise).
    if (DonneDicoUsagerInstalle() != nullptr) mesNiveauxUsager[0]->OuvreDicoPerso(DonneDossierSupportUtilisateur());
    // 7. The root: the tables' own, or a position that must name a byte of
    // the trie.
    int64_t r = racine == kRacineDesTables ? int64_t{donnees->DonneTables().maRacine} : int64_t{racine};
    if (r < 0 || r >= int64_t{donnees->DonneTailleTrie()} * 8) r = 0;
    maRacine = static_cast<int32_t>(r);
}

void Dico::ChercheExacte(const char* debut, const char* fin, RecepteurEntrees& recepteur) const
{
    if (!EstOuvert() || debut == nullptr || fin <= debut) return;
    for (const char* c = debut; c < fin; ++c) {
        if (static_cast<unsigned char>(*c) == 0xFF) return;
    }
    monNiveau1.ChercheExacte(maRacine, debut, fin, recepteur);
}

bool Dico::ChercheLexieConnueParmi9a78(int32_t noLexie, int* index)
{
    if (index != nullptr) *index = -1;
    const TablesZaduzodu* tables = nullptr;
    if (const DonneesZaduzodu* d = DonneDonneesChargees(); d != nullptr) tables = &d->DonneTables();
    if (tables == nullptr || tables->mesLexiesConnues.size() < 79 || noLexie <= 0) return false;
    for (int i = 9; i <= 78; ++i) {
        if (tables->mesLexiesConnues[static_cast<std::size_t>(i)] == static_cast<uint32_t>(noLexie)) {
            if (index != nullptr) *index = i;
            return true;
        }
    }
    return false;
}

Niveau12DeTRIE* Dico::DonneNiveauUsager(int index) const
{
    if (index == -1) index = 0;
    if (index < 0 || index > 1) return nullptr;
    return mesNiveauxUsager[index];
}
