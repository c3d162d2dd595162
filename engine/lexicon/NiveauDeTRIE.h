#pragma once
// Level 1 of the lexicon: the bit-packed trie of every written form, read in
// place as a big-endian bit stream (bit p is bit 7 - p mod 8 of byte p / 8).
//
// A node: its prefix (8-bit letters closed by 0), its entries (letter 0
// entries first, then letters 1 to 254 ascending, closed by 255), then its
// spelling from the root (8-bit letters closed by 0). An entry: its letter,
// a link bit; link 1: 22 bits D, the content being the node at byte
// (Q / 8) - D (Q the position after the link bit); link 0: a length code N
// and N bits of inline content (a letter entry's remaining letters closed by
// 0, then the payload). A payload: kind 1 and a 25-bit entry position, or
// kind 0 and the category (decoder 2 code, 2 bits, 1 flag bit) and the
// lexeme's data.
//
// Every read is checked against the data's size: a position, link or
// length that leaves the data gives no entry (or an empty result) instead of
// a read outside it.

#include <cstdint>

class CodeHuff;
class ConjugaisonVerbe;
class CibleListeTraits;
class Dico;
class Niveau2DeTRIE;
class ServicesAnalex;
struct RecueilTraits;
struct TablesZaduzodu;

// What the exact walk reports for each payload it reaches.
struct EntreeTrouvee {
    int sorte;                      // payload kind: 0 own entry, 1 reference
    int32_t position;               // the lexeme's entry position (kind 1: the one referred to)
    int32_t positionSuite;          // bit position after the category, in the lexeme's entry
    int32_t positionRenvoi;         // kind 1: bit position after the reference, in the form's own payload; else -1
    int categorie;                  // category code
    int valeurCategorie;            // the 2-bit value read after it
    bool drapeauCategorie;          // the flag bit read after it
    const char* finCorrespondance;  // end of the matched part of the form
};

class RecepteurEntrees {
public:
    virtual ~RecepteurEntrees() = default;
    virtual void Recoit(const EntreeTrouvee& entree) = 0;
};

class NiveauDeTRIE {
public:
    static constexpr int kMaxChaine = 256;  // bytes of the readers' output buffers

    NiveauDeTRIE() = default;
    virtual ~NiveauDeTRIE() = default;
    NiveauDeTRIE(const NiveauDeTRIE&) = delete;
    NiveauDeTRIE& operator=(const NiveauDeTRIE&) = delete;

    virtual void MetsNiveauSuivant(Niveau2DeTRIE* suivant) { monSuivant = suivant; }
    // The bit stream (taille bytes, followed by kMargeLisBits readable zero
    // bytes), the shared decoders and the companion tables.
    virtual void MetsDonnees(const unsigned char* donnees, uint32_t taille);
    void MetsDecodeurs(CodeHuff* const* decodeurs, const TablesZaduzodu* tables);
    virtual void MetsAnalex(ServicesAnalex* analex, Dico* dico)
    {
        monAnalex = analex;
        monDico = dico;
    }

    // Whether a match that ends at finCorrespondance may stand before the
    // rest of the text: the match is longer than 1 (2) characters, or ends
    // the text, or is followed by a character that is neither a letter nor a
    // digit, or its last character is neither, or is the apostrophe.
    virtual bool EstCoupureAdmise(const char* debut, const char* finCorrespondance, const char* finTexte) const;
    virtual bool EstCoupureAdmise2(const char* debut, const char* finCorrespondance, const char* finTexte) const;

    // Category at a position: its code (-1 when unreadable), with the 2-bit
    // value and the flag bit.
    virtual int LisCategorie(int* position, int* valeur, bool* drapeau) const;
    // Inflection word: mode 3 the first table (decoder 4), other modes the
    // second (decoder 5); 0 when the index is outside the table.
    virtual uint32_t LisValeurCodee(int* position, int mode) const;
    // One letter through decoder 0 or 1 by *contexte (updated: 1 after a
    // vowel, else 0); -1 when unreadable.
    virtual int LisLettreCodee(int* position, unsigned char* contexte) const;
    virtual int LisLettre(int* position) const;
    // Letters up to and including 0 into sortie (at most taille bytes with
    // the NUL); the count of letters, -1 when unreadable or too long.
    virtual int LisChaineCodee(int* position, char* sortie, int taille) const;
    virtual int LisChaine(int* position, char* sortie, int taille) const;
    // Every string of relation code c (ChercheChaineDeCode from position,
    // one after the other) joined with "/"; the length.
    virtual int LisFormes(int code, int position, int drapeaux, char* sortie, int taille);
    // The spelling of the entry that relation code c names in the code list
    // at position (codes 9 to 30, non-zero position only); flags 0x40 and
    // 0x1000 restrict on the marked flag (code 1414). The length (0: none).
    virtual int ChercheChaineDeCode(int code, int position, int drapeaux, char* sortie, int taille,
                                    bool* marque = nullptr);
    virtual bool EstNiveauSecondaire(int /*argument*/) const { return false; }

    // One code of decoder 3 (traits, relations) or 2 (categories) at a
    // position of a bit stream of tailleBits bits; -1 when unreadable.
    int LisCodeTrait(const unsigned char* flux, uint32_t tailleBits, int* position) const;
    int LisCodeCategorie(const unsigned char* flux, uint32_t tailleBits, int* position) const;
    int LisCodeTrait(int* position) const;

    // The length code at a position (-1 when unreadable).
    int LisLongueur(int* position) const;
    // The written form of the inline entry at a position, NUL-ended; its
    // length, 0 when the position holds no inline entry.
    int RebatisGraphie(int position, char* sortie, int taille) const;

    // Reads a lexeme's trait list at a position into the collector and the
    // record; returns the position after the list.
    int LisListeTraits(int position, RecueilTraits& recueil, CibleListeTraits& cible) const;

    // The forms of a verb for a form code, joined with "/" into sortie, in
    // the case mode: the first from the verb's own descriptor (at
    // positionVerbe: the verb's inflection descriptor) and stem, the others
    // from the chain of references at positionChaine (each announced by a 1
    // bit; the stem is the referenced entry's whole spelling, rebuilt from
    // its node, or its own letters when the node cannot be read). The number
    // of forms.
    int DonneFormesConjuguees(int codeForme, int positionVerbe, const char* radical, int positionChaine, int drapeaux,
                              int casse, char* sortie, int taille) const;
    // The stems of the verb whose entry is at `adresse` (its spelling, with
    // the model of its descriptor at positionVerbe, then the chain that an
    // explicit model announces) into the conjugation, emptied first.
    void LisConjugaison(int adresse, int positionVerbe, ConjugaisonVerbe& conjugaison) const;
    // Changes whenever the level is given other data or decoders: what was
    // read from the level before belongs to an older generation.
    uint64_t DonneGeneration() const { return maGeneration; }

    // A verb's model data at a position (see the reader): the descriptor's
    // flags, model and paradigm set, then the pair and the traits 2681 to
    // 2684 appended to the collector. Returns the position after it.
    struct ModeleVerbe {
        int drapeaux = 0;
        int indexModele = 0;
        int modele = 0;  // 374, 490, 634, 725 for indexes 1 to 4, else the 10-bit model
        int ensemble = 0;
        int valeurs[2] = {0, 0};
        int nbChaine = 0;
        int32_t chaine[64] = {};
    };
    int LisModeleVerbe(int position, ModeleVerbe& modele, RecueilTraits& recueil) const;
    // The verb inflection descriptor at a position; false when unreadable.
    bool LisDescripteurVerbe(int* position, int* drapeaux, int* indexModele, int* ensemble) const;

    // The exact walk (no tolerance) of a form from the node at racine: each
    // payload reached along the form (a word or stem that ends at or before
    // the form's end) is handed to the receiver, in trie order.
    void ChercheExacte(int racine, const char* debut, const char* fin, RecepteurEntrees& recepteur) const;

    const unsigned char* DonneDonnees() const { return mesDonnees; }
    uint32_t DonneTailleBits() const { return maTailleBits; }

protected:
    // Bounded reads: false (and nothing read) when the field leaves the
    // data.
    bool PeutLire(int position, int nbBits) const
    {
        return position >= 0 && nbBits >= 0 &&
               static_cast<int64_t>(position) + nbBits <= static_cast<int64_t>(maTailleBits);
    }
    bool Lis(int* position, int nbBits, uint32_t* valeur) const;
    int Decode(int decodeur, const unsigned char* flux, uint32_t tailleBits, int* position) const;
    bool SauteEntree(int* position, int* lettre) const;
    bool SuisCharge(int* position, int* categorie, int* valeur, bool* drapeau, int* sorte,
                    int32_t* positionLexie) const;
    void Marche(int noeud, const char* debut, const char* courant, const char* fin, RecepteurEntrees& recepteur,
                int profondeur) const;
    // The verb's own stem and the chain of stems at positionChaine (each
    // announced by a 1 bit, at most 64) into the conjugation.
    void LisTiges(int positionVerbe, const char* radical, int positionChaine, ConjugaisonVerbe& conjugaison) const;
    static uint64_t NouvelleGeneration();

    const unsigned char* mesDonnees = nullptr;
    uint32_t maTailleBits = 0;
    CodeHuff* const* mesDecodeurs = nullptr;
    const TablesZaduzodu* mesTables = nullptr;
    Niveau2DeTRIE* monSuivant = nullptr;
    ServicesAnalex* monAnalex = nullptr;
    Dico* monDico = nullptr;
    uint64_t maGeneration = NouvelleGeneration();
};
