// Scoring of a word pair of the parser against the two-word combinations.

#include <algorithm>

#include "engine/lexicon/LectureBits.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "engine/lexicon/combi/DonneesCombi.h"

namespace combi2 {

// The references of one group of a lexeme's list, read in place from the
// mapped "Combi.07.psi": each is 22 bits wide, so the i-th is reached
// directly and a sorted list is searched by halves.
class LecteurRefsCombi {
public:
    // False when the group is empty or lies outside the file.
    bool Ouvre(const DonneesCombi& d, const EntreeLexieCombi& e, int groupe)
    {
        if (!d.mes07 || groupe < 2 || groupe > 5) return false;
        int64_t total = 0;
        for (uint16_t n : e.nbGroupes) total += n;
        const int64_t octets = (total * 22 + 7) / 8;
        if (total == 0 || e.decalage >= d.maTaille07 || octets > d.maTaille07 - e.decalage) return false;
        int premier = 0;
        for (int g = 0; g < groupe - 2; ++g) premier += e.nbGroupes[g];
        monNb = e.nbGroupes[groupe - 2];
        monDebut = 22 * premier;
        mesOctets = d.mes07 + e.decalage;
        return monNb > 0;
    }
    int Nb() const { return monNb; }
    int32_t Combi(int i) const
    {
        int p = monDebut + 22 * i;
        return static_cast<int32_t>(LisBits(mesOctets, &p, 21));
    }
    // The first index from i whose record number is at least n.
    int Cherche(int32_t n, int i) const
    {
        int fin = monNb;
        while (i < fin) {
            const int milieu = i + (fin - i) / 2;
            if (Combi(milieu) < n)
                i = milieu + 1;
            else
                fin = milieu;
        }
        return i;
    }

private:
    const unsigned char* mesOctets = nullptr;
    int monDebut = 0;
    int monNb = 0;
};

void DonneesCombi::EvalueAnalyse(CombiAnalyse& a, int32_t* noCombi) const
{
    a.score = 0;
    a.scoreBrut = 0;
    a.drapeaux = 0;
    if (!FonctionSoumiseAuxCombinaisons(a.fonction)) return;
    const auto e1 = DonneEntreeLexie(ClasseDeCategorie(a.categorie1), a.lexie1);
    if (!e1) return;
    const auto e2 = DonneEntreeLexie(ClasseDeCategorie(a.categorie2), a.lexie2);
    if (!e2) return;
    LecteurRefsCombi l1, l2;
    if (!l1.Ouvre(*this, *e1, 2) || !l2.Ouvre(*this, *e2, 2)) return;
    // Walk the shorter list; find each of its records in the longer one.
    const LecteurRefsCombi& court = l1.Nb() <= l2.Nb() ? l1 : l2;
    const LecteurRefsCombi& long_ = l1.Nb() <= l2.Nb() ? l2 : l1;
    const int relation = RelationDeFonction(a.fonction);
    const char* preposition = a.preposition ? a.preposition : "";
    int j = 0;
    for (int i = 0; i < court.Nb() && j < long_.Nb(); ++i) {
        const int32_t n = court.Combi(i);
        j = long_.Cherche(n, j);
        if (j >= long_.Nb() || long_.Combi(j) != n) continue;
        if (mesExceptions.EstCombiExclue(n)) continue;
        const std::unique_ptr<Combi> c = LisCombi(nullptr, n, kModeAnalyse);
        if (!c) continue;
        const NoeudCombi& racine = *c->maRacine;
        if (racine.maLexie != a.lexie1 || racine.mesLiens.size() != 1) continue;
        const LienCombi& lien = *racine.mesLiens[0];
        const bool relationOk = lien.maRelation == relation ||
                                (lien.maRelation == R_Combi_INFCOD && a.fonction == 74 && a.categorie2 == 151);
        if (!relationOk) continue;
        const NoeudCombi& dependant = *lien.monNoeud;
        if (dependant.maLexie != a.lexie2 || !dependant.mesLiens.empty()) continue;
        if (DonneChaineBrute(dependant.monMotLiaison) != preposition) continue;
        if (mesExceptions.EstDependantExclu(dependant.maLexie)) continue;
        const float score = std::max(c->monScore, mesExceptions.DonnePlancher(n));
        a.score = a.scoreBrut = score;
        if (c->mesDrapeaux & 0x04) a.drapeaux |= kAnalyseDrapeauCombi;
        if (c->mesDrapeaux & 0x02) a.drapeaux |= kAnalyseCombiAnalyseSeule;
        if (dependant.maSorteDeterminant == 0 && dependant.monPredeterminant == 0 && dependant.monMotNombre == 0)
            a.drapeaux |= kAnalyseSansDeterminant;
        if (noCombi) *noCombi = n;
        return;
    }
}

}  // namespace combi2
