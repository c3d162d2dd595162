/*
 * Turns a stream of text lines into stored words and a report. Each line passes through a chain of
 * checks, and the first one that fails files the line under its kind and moves on to the next.
 * What survives is a single MotDicoUsager, filled from the fields, completed if needed, given its
 * state and then written. Counting and journaling come after the write, so the report and the
 * journal hold nothing the store refused.
 */
#include "dictionaries/personal/ImporteDico.h"

#include <cstring>
#include <string>

#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/JournalDicoUsager.h"
#include "dictionaries/MotDicoUsager.h"
#include "dictionaries/personal/ChampsMotDicoUsager.h"
#include "dictionaries/personal/FormesSontCompletes.h"
#include "dictionaries/personal/LecteurLignesImport.h"
#include "dictionaries/personal/LigneDicoPerso.h"

namespace {

constexpr std::size_t kTailleGraphieMax = 99;

bool Vide(const char* forme)
{
    return forme[0] == '\0';
}

std::string EnMacRoman(const std::string& ligne, UniChaine::eCodage codage)
{
    if (codage == UniChaine::kCodageMacRoman) return ligne;
    // The copy is made within the expression that creates the temporary UniChaine, while that
    // object still exists.
    return std::string(UniChaine(ligne, codage).PreteCString(UniChaine::kCodageMacRoman));
}

bool EstFlechie(const MotDicoUsager& mot)
{
    return mot.maCategorie >= MotDicoUsager::kCategorieFlechieMin &&
           mot.maCategorie <= MotDicoUsager::kCategorieFlechieMax;
}

// Passes on the keys of the entries flagged mInsereCle. The second bound keeps the loop inside
// mesEntrees whatever count the record holds; a null journal makes this a no-op.
void JournaliseCles(const MotDicoUsager& mot, JournalDicoUsager* journal)
{
    if (journal == nullptr) return;
    for (int i = 0; i < mot.monNbEntrees && i < MotDicoUsager::kNbEntreesMax; ++i) {
        const EntreeDicoUsager& e = mot.mesEntrees[i];
        if (e.mInsereCle) journal->AjouteCle(e.maCle, static_cast<int>(e.maLongueurCle));
    }
}

}  // namespace

ImportationDicoPerso ImporteDico(std::istream& flux, UniChaine::eCodage codage, bool marqueChangements,
                                 DicoUsagerDisque& dico, const DecideEtatMot& decideEtat, JournalDicoUsager* journal)
{
    ImportationDicoPerso import;
    ResultatImportationDicoU& resultat = import.resultat;
    LecteurLignesImport lecteur(flux);
    std::string lue;
    while (lecteur.LisLigne(lue)) {
        // Empty lines are not counted. CR LF files depend on this: the reader ends a line at CR,
        // then returns an empty one for the LF.
        if (lue.empty()) continue;
        if (lignedicoperso::EstCommentaire(lue)) {
            resultat.CompteCommentaire();
            continue;
        }
        // EstUtf8 is asked after the line is read, so the line that carried the mark is already
        // converted as UTF-8.
        const std::string ligne = EnMacRoman(lue, lecteur.EstUtf8() ? UniChaine::kCodageUTF8 : codage);
        const std::vector<std::string> champs = lignedicoperso::DecoupeChamps(ligne);
        const std::size_t n = champs.size();
        // The length is that of the converted text: an e acute takes two bytes in UTF-8 but counts
        // as one here.
        if ((n != 1 && n != 2 && n != lignedicoperso::kNbChampsMax) || champs[0].empty() ||
            champs[0].size() > kTailleGraphieMax) {
            resultat.AjouteLigne(ResultatImportationDicoU::kFormatInconnu, lue);
            continue;
        }
        MotDicoUsager mot;
        const int lu = champsmotdicousager::ImporteChampsMotDicoUsager(champs, mot);
        if (lu != champsmotdicousager::kLigneAcceptee) {
            // The refusal code of the reading serves directly as the report's kind.
            resultat.AjouteLigne(lu, lue);
            continue;
        }
        const bool complet = FormesSontCompletes(mot, Vide(mot.maFormeMS), Vide(mot.maFormeMP), Vide(mot.maFormeFS),
                                                 Vide(mot.maFormeFP));
        if (!complet) mot.CalculeFormesFlechies(3, 3, 3, 3);
        // Checked after the recomputation, which can change the written form.
        if (Vide(mot.maGraphie)) {
            resultat.AjouteLigne(ResultatImportationDicoU::kMotVide, lue);
            continue;
        }
        const std::uint8_t etat = decideEtat ? decideEtat(mot, complet) : MotDicoUsager::kEtatRien;
        if (etat == MotDicoUsager::kEtatInterdit) {
            resultat.AjouteLigne(ResultatImportationDicoU::kInterdit, lue);
            continue;
        }
        // The decided state is kept only for a word whose forms came from the line or that does
        // not inflect. An inflecting word given in 2 fields gets kEtatFormesRefusees even if its
        // forms were found complete.
        mot.MetsEtat(!complet || (EstFlechie(mot) && n < lignedicoperso::kNbChampsMax)
                         ? MotDicoUsager::kEtatFormesRefusees
                         : etat);
        MotDicoUsager rien;
        if (!dico.ModifieMotDicoUsager(false, rien, mot, nullptr, true)) {
            import.echecEcriture = true;
            break;
        }
        // Filed as modified instead of going through CompteAjout, so the word is counted once;
        // DonnePhraseAjouts adds both counts together.
        if (!complet) {
            resultat.AjouteLigne(ResultatImportationDicoU::kModifie, lue);
            continue;
        }
        resultat.CompteAjout();
        if (marqueChangements) {
            JournaliseCles(mot, journal);
            import.aEteModifie = true;
        }
    }
    return import;
}
