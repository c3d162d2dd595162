/*
 * Hands the four tense tables to the base class, makes empty pronoun cells show a dash, and scales
 * the note under the tables from the factor 1 that awakeFromNib stores.
 */
#include "dictionaries/window/conjugaison/ConjugViewAutres.h"

#include "dictionaries/window/conjugaison/ConjugueurMatrix.h"
#include "platform/ui/Controle.h"

ConjugViewAutres::ConjugViewAutres() : PanneauConjugaison("conjugviewautres") {}

void ConjugViewAutres::awakeFromNib()
{
    metsTableaux({autre1Titre, autre2Titre, autre3Titre, autre4Titre}, {autre1Pron, autre2Pron, autre3Pron, autre4Pron},
                 {autre1Conj, autre2Conj, autre3Conj, autre4Conj});
    relieTitres();
    lastTextSizeMultiplier_ = 1.0f;
    for (ConjugueurMatrix* m : matricePron())
        if (m != nullptr)
            for (const auto& c : m->cells()) c->setAfficherTiretLorsqueVide(true);
}

void ConjugViewAutres::setTextSizeMultiplier(float facteur)
{
    if (notePeriphrastique == nullptr || lastTextSizeMultiplier_ <= 0) return;
    // With a last factor of 1, a size of 10 and a facteur of 1.5 give 15.
    notePeriphrastique->MetsTaillePolice(notePeriphrastique->TaillePolice() * facteur / lastTextSizeMultiplier_);
}
