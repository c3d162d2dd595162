/*
 * Links the readings of one list by lexeme number: the map gives the first and last position of a
 * lexeme, Ajoute joins a later one behind the last, and a lookup goes from Premiere along
 * mesSuivantes until -1.
 */
#include "engine/words/IndexLecturesLexie.h"

#include "base/containers/Liste.h"
#include "engine/words/Mot.h"

void IndexLecturesLexie::Vide()
{
    maListe = nullptr;
    maPremiereCellule = maDerniereCellule = nullptr;
    monNbCellules = 0;
    mesLectures.clear();
    mesSuivantes.clear();
    // Emptying the table writes over all its buckets, also when it holds
    // nothing: the index is emptied before every token is looked up.
    if (!mesBornes.empty()) mesBornes.clear();
}

void IndexLecturesLexie::Suis(const Liste* liste)
{
    // A different first cell reveals a list emptied and refilled at the same address, which the
    // cell count alone could miss.
    if (liste != maListe || liste == nullptr || liste->Grandeur < monNbCellules ||
        (monNbCellules > 0 && liste->Debut != maPremiereCellule)) {
        Vide();
        maListe = liste;
        if (liste == nullptr) return;
    }
    if (liste->Grandeur == monNbCellules) return;
    for (Cellule* c = maDerniereCellule != nullptr ? maDerniereCellule->suivant : liste->Debut; c != nullptr;
         c = c->suivant) {
        if (monNbCellules == 0) maPremiereCellule = c;
        maDerniereCellule = c;
        ++monNbCellules;
        if (Mot* m = static_cast<Mot*>(c->donnee)) Ajoute(m);
    }
}

void IndexLecturesLexie::Ajoute(Mot* lecture)
{
    const auto position = static_cast<int32_t>(mesLectures.size());
    mesLectures.push_back(lecture);
    mesSuivantes.push_back(-1);
    const auto [it, nouvelle] = mesBornes.try_emplace(lecture->DonneNoLexie(), Bornes{position, position});
    if (!nouvelle) {
        // If lexeme 7 stands at positions 0 and 3, mesSuivantes[0] becomes 3 and derniere becomes
        // 3, so the chain keeps list order without being walked.
        mesSuivantes[static_cast<std::size_t>(it->second.derniere)] = position;
        it->second.derniere = position;
    }
}

int32_t IndexLecturesLexie::Premiere(int32_t noLexie) const
{
    const auto it = mesBornes.find(noLexie);
    return it != mesBornes.end() ? it->second.premiere : -1;
}
