#pragma once
// The conjugation of one verb as the lexicon's first level gives it: its
// stems (the entry's own spelling with the model of its inflection
// descriptor, then the chain of referenced stems, each with its model,
// paradigm set and variant marks) and, per stem, the ending class of each
// form code, looked up on first use. Composing a form joins the stems'
// forms with "/" in a case mode, as the level's own conjugator does.
//
// Conjugating a verb form by form reads the same stems again and again; the
// calling thread keeps the conjugations of its last verbs (DonneEnCache),
// keyed on the level and its data generation, the paradigm tables, the
// entry and the position of its verb data, so that a changed lexicon or
// another thread never sees a stale one.

#include <cstdint>
#include <vector>

#include "engine/lexicon/FormesVerbales.h"
#include "engine/lexicon/NiveauDeTRIE.h"

class TablesParadigmes;

class ConjugaisonVerbe {
public:
    struct Tige {
        char lettres[NiveauDeTRIE::kMaxChaine] = {};
        int longueur = 0;
        int modele = 0;
        int ensemble = 0;
        int variante = 0;
        // The ending name of each form code and its length: length -2 not
        // looked up yet, -1 none.
        const char* fins[kNbCodesFormes];
        int16_t longueursFins[kNbCodesFormes];
    };

    ConjugaisonVerbe() = default;

    // Adds a stem (cut to the level's string size); at most kMaxTiges.
    static constexpr int kMaxTiges = 65;
    void AjouteTige(const char* lettres, int modele, int ensemble, int variante);
    void Vide() { mesTiges.clear(); }
    int DonneNbTiges() const { return static_cast<int>(mesTiges.size()); }

    // The forms of a code joined with "/" into sortie (taille bytes,
    // NUL-ended, cut to fit) in the case mode, under the option flags of the
    // level's conjugator; the number of forms.
    int Compose(int codeForme, int drapeaux, int casse, char* sortie, int taille);
    // The length of the ending that ends what Compose writes for the same
    // code and flags: the ending its model gives the last stem kept (the
    // form after that stem); 0 when no stem gives the code a form.
    int DonneLongueurTerminaison(int codeForme, int drapeaux);

    // The calling thread's conjugation of the verb whose entry is at
    // `adresse` and whose verb data is at `positionVerbe` in the level; null
    // without paradigm tables.
    static ConjugaisonVerbe* DonneEnCache(const NiveauDeTRIE& niveau, int adresse, int positionVerbe);

private:
    // The bytes of the forms Compose joins before cutting them to the
    // caller's size.
    static constexpr int kTailleBrut = 4 * NiveauDeTRIE::kMaxChaine;
    // The length of the ending of a stem's form for the code (looked up
    // and kept on first use); -1 when the flags leave the stem out or the
    // model gives the code no form.
    static int LongueurFin(Tige& t, int codeForme, int drapeaux, const TablesParadigmes* tables);

    std::vector<Tige> mesTiges;
};
