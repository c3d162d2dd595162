#pragma once
// Spelling variants of a typed word, one position at a time.
//
// At a position of the typed word, a generator proposes one by one the
// possible next pieces of a spelling that sounds or looks like the typed one,
// each with its cost: the typed letter itself, an opening for an inserted
// letter, a deleted letter, a family of letters replaced by another that
// sounds the same in French (or English), then the caller's final steps
// (for the lexicon: an opening for a substituted letter, a swapped pair of
// letters, and the end of the word). The caller follows each piece in its
// trie, starts a new generator where the piece ended, and drops a branch
// whose cost passes its threshold.
//
// Texts are Mac Roman.

#include <cstddef>
#include <cstdint>

#include "engine/lexicon/EtatCandidat.h"

// What the search supplies to every step: its cost threshold (the best cost
// found so far) and the end of the buffer that holds the candidate text (a
// step whose text would not fit with its NUL is not produced).
// A caller that would pass over some pieces at once, on their first byte
// alone (the lexicon's walk: a letter that nothing in its trie continues),
// may hand the test to the generator: a piece of the copied letter, a family
// spelling or the swapped pair whose first byte is neither NUL, a space nor
// a hyphen and that `suivie` refuses is then not produced but counted in
// `passees`, and the generator goes on as its next DonneSuivante would.
// `suivie` must answer the same for the same byte all along one generator's
// life (the lexicon's walk asks what one trie position continues), and a
// generator's steps get the same filter: the generator asks each byte once
// and keeps the answer.
// Once the caller knows the test's answer for every byte, it may set
// `pliesConnues`: the test is then made in place, true for a byte whose
// folded letter is one of the nbPlies at `plies` (searched with CherchePlie:
// 15 bytes past them readable).
struct FiltrePieces {
    bool (*suivie)(void* objet, unsigned char premier) = nullptr;
    void* objet = nullptr;
    long passees = 0;
    const unsigned char* plies = nullptr;
    std::size_t nbPlies = 0;
    bool pliesConnues = false;
};

struct ContexteVariantes {
    int seuil = 0;
    unsigned char* finTampon = nullptr;
    // Optional: the caller's test of the pieces it would pass over.
    FiltrePieces* filtre = nullptr;
};

// The work of the family states at one typed position (the conditions of a
// piece per piece length, bit n of masquesFaits: masques[n] is known; the
// entries matched there, bit e % 64 of word e / 64), which depends only on
// the typed text, the position and the language: a caller that makes many
// generators at the same positions of one text may keep it for each
// position and language and hand it to them, so that it is found once.
struct TravailPositionVariantes {
    static constexpr int kNbMots = 3;
    uint8_t masquesFaits = 0;
    bool correspondancesFaites = false;
    uint32_t masques[6];
    uint64_t correspondances[kNbMots];
    void Oublie()
    {
        masquesFaits = 0;
        correspondancesFaites = false;
    }
};

// A candidate whose cost is the threshold plus this gets no step.
inline constexpr int kEcartSansSuite = 5;

class GenerateurVariantes {
public:
    // States of the generator.
    enum : uint8_t {
        kEtatArret1 = 1,
        kEtatArret = 2,
        kEtatFin = 3,
        kEtatSubstitution = 4,
        kEtatTransposition = 5,
        kEtatCopie = 8,
        kEtatInsertion = 9,
        kEtatSuppression = 10,
        kEtatFamilles = 11,  // + family number
        kEtatFamillesAnglaises = 34,
    };

    // With `travail`, the work of the family states at `position` is read
    // from and kept in it (it must have been found for the same text,
    // position and language, in the normal mode, or be forgotten); else the
    // generator keeps its own.
    GenerateurVariantes(const EtatCandidat& candidat, const char* debut, const char* position, const char* fin,
                        unsigned char limite, int etatFinal, TravailPositionVariantes* travail = nullptr);
    GenerateurVariantes(const GenerateurVariantes&) = delete;
    GenerateurVariantes& operator=(const GenerateurVariantes&) = delete;

    // Whether a generator made for this candidate at `position` would give
    // no step at all with this threshold and limit: the candidate's cost is
    // past them, or there is neither a candidate text nor a typed letter
    // left. Its first DonneSuivante would then return false and leave the
    // candidate as it is, so the caller need not make one.
    static bool SansSuite(const EtatCandidat& candidat, const char* position, const char* fin, int seuil,
                          unsigned char limite)
    {
        return CoutSansSuite(candidat.monCout, seuil, limite) ||
               (candidat.maFin == candidat.monDebut && position >= fin);
    }
    // The part of SansSuite on the cost alone: a candidate of that cost gets
    // no step, whatever its text.
    static bool CoutSansSuite(int cout, int seuil, unsigned char limite)
    {
        return cout >= seuil + kEcartSansSuite || cout >= limite + 6;
    }

    // Restricted mode of the ending lookup: no s-sound family, no h
    // insertion, the end-of-word bit from the second character on (the
    // generator then keeps its own work).
    void MetsModeRestreint(bool restreint)
    {
        if (restreint != monModeRestreint && monTravail != &monTravailPropre) {
            monTravailPropre = *monTravail;
            monTravailPropre.correspondancesFaites = false;
            monTravail = &monTravailPropre;
        }
        monModeRestreint = restreint;
    }

    // Whether the family states end without a call when the matches at the
    // position are known and none is left (true at first; false makes the
    // call every time, to compare).
    void MetsRaccourciFamilles(bool raccourci) { monRaccourciFamilles = raccourci; }

    // Produces the next step. On true the candidate text is the text at
    // creation followed by the emitted piece (*debutEmission points at it),
    // *positionSuivante is the typed position after the step, and the
    // candidate's cost, step kind, letter, indicators and copy flag describe
    // the step. On false there is no further step and the candidate is back
    // to its state at creation.
    bool DonneSuivante(EtatCandidat& candidat, unsigned char** debutEmission, const char** positionSuivante,
                       const ContexteVariantes& contexte)
    {
        // The last two steps of every generator, the word's end and then
        // none, read no table: they are made here, without the state
        // machine's call.
        if (monEtat >= kEtatArret1 && monEtat <= kEtatFin)
            return DonneDerniere(candidat, debutEmission, positionSuivante, contexte.seuil);
        // The first two steps of every generator (the copied letter or the
        // insertion's opening, then the deletion) are made by functions of
        // their own, lighter than the state machine's.
        if (monEtat == kEtatCopie) return DonneCopie(candidat, debutEmission, positionSuivante, contexte);
        if (monEtat == kEtatSuppression) return DonneSuppression(candidat, debutEmission, positionSuivante, contexte);
        return DonneSuivanteComplete(candidat, debutEmission, positionSuivante, contexte);
    }
    // The same step, every state made by the state machine.
    bool DonneSuivanteComplete(EtatCandidat& candidat, unsigned char** debutEmission, const char** positionSuivante,
                               const ContexteVariantes& contexte);

private:
    bool DonneCopie(EtatCandidat& c, unsigned char** debutEmission, const char** positionSuivante,
                    const ContexteVariantes& contexte);
    bool DonneSuppression(EtatCandidat& c, unsigned char** debutEmission, const char** positionSuivante,
                          const ContexteVariantes& contexte);
    // The parts of a step (see the source).
    bool Commence(EtatCandidat& c, unsigned char** debutEmission, int seuil);
    bool EtapeCopie(EtatCandidat& c, unsigned char** debutEmission, const char** positionSuivante,
                    const ContexteVariantes& contexte);
    bool EtapeInsertion(EtatCandidat& c, const char** positionSuivante);
    bool EtapeSuppression(EtatCandidat& c, const char** positionSuivante, int seuil);
    // The room after the candidate text at creation, -1 without a text or a
    // buffer end.
    std::ptrdiff_t Place(const ContexteVariantes& contexte) const
    {
        return maCopie.maFin && contexte.finTampon ? contexte.finTampon - maCopie.maFin : -1;
    }
    bool EstFinDeMot(const char* p) const;
    uint32_t MasqueConditions(const char* debutPiece, const char* finPiece) const;
    uint32_t Conditions(const char* debutPiece, int longueur);
    void ChercheCorrespondances();
    int CorrespondanceSuivante(int entree) const;
    // `place`: the room after the candidate text at creation, -1 without a
    // text or a buffer end.
    bool EmetsFamille(EtatCandidat& c, const ContexteVariantes& contexte, std::ptrdiff_t place,
                      unsigned char** debutEmission);
    bool Emets(EtatCandidat& c, const char* texte, int longueur, std::ptrdiff_t place,
               unsigned char** debutEmission) const;
    // Whether a piece of that length and first byte that Emets would emit is
    // passed over by the caller's filter (then counted there).
    bool Passee(int longueur, unsigned char premier, std::ptrdiff_t place, const ContexteVariantes& contexte);
    void Restaure(EtatCandidat& c) const
    {
        c = maCopie;
        if (maCopie.maFin) *maCopie.maFin = 0;
    }
    // The word's end (states kEtatArret1 and kEtatArret) when the candidate
    // is not past the threshold, else no step (kEtatFin), as the state
    // machine makes them.
    bool DonneDerniere(EtatCandidat& c, unsigned char** debutEmission, const char** positionSuivante, int seuil)
    {
        Restaure(c);
        if (debutEmission) *debutEmission = maCopie.maFin;
        const bool arret = monEtat != kEtatFin && !SansSuite(maCopie, maPosition, maFinTexte, seuil, maLimite);
        monEtat = kEtatFin;
        if (!arret) return false;
        c.monEstCopie = false;
        c.maSorte = EtatCandidat::kSorteArret;
        if (positionSuivante) *positionSuivante = monDepart;
        return true;
    }
    unsigned char CoutPlus(int n) const;

    EtatCandidat maCopie;
    const char* monDebut;
    const char* maPosition;
    const char* maFinTexte;
    const char* monDepart;
    unsigned char maLimite;
    bool monModeRestreint = false;
    bool monRaccourciFamilles = true;
    bool monEstFrancais;
    uint8_t monEtat;
    int16_t monEmis;
    int16_t monDernierEmis = 0;
    int maLongueur = 0;
    int monEtatFinal;
    // The entry matched by the current family.
    int16_t monTrouve = 0;
    // Work kept between the family states, all at the generator's position
    // (the entries matched are found all at once on the first family
    // state): its own, or the caller's.
    static constexpr int kNbMotsCorrespondances = TravailPositionVariantes::kNbMots;
    TravailPositionVariantes monTravailPropre;
    TravailPositionVariantes* monTravail;
    // The filter's answers known so far, bit b % 64 of word b / 64 for the
    // first byte b: followed (NUL, the space and the hyphen, never passed
    // over, from the start), or refused.
    static constexpr uint64_t kPremiersToujoursSuivis = uint64_t{1} << 0 | uint64_t{1} << ' ' | uint64_t{1} << '-';
    uint64_t mesPremiersSuivis[4] = {kPremiersToujoursSuivis, 0, 0, 0};
    uint64_t mesPremiersRefuses[4] = {};
};

// The spelling table: entries 1 to 152 (0 unused), 32 families.
inline constexpr int kNbOrthographes = 153;
inline constexpr int kNbFamillesVariantes = 32;
inline constexpr int kNbFamillesFrancaises = 23;
struct OrthographeVariante {
    const char* texte;  // Mac Roman
    char condition;     // 'A' to 'Z', or 0
};
extern const OrthographeVariante kOrthographes[kNbOrthographes];
struct FamilleVariantes {
    int16_t premier;     // first entry; the next family's first ends it
    const char* depart;  // characters that may start the typed piece
};
extern const FamilleVariantes kFamillesVariantes[kNbFamillesVariantes + 1];

// Made at every relaunch of the lexicon's walk: inline.
inline GenerateurVariantes::GenerateurVariantes(const EtatCandidat& candidat, const char* debut, const char* position,
                                                const char* fin, unsigned char limite, int etatFinal,
                                                TravailPositionVariantes* travail)
    : maCopie(candidat),
      monDebut(debut),
      maPosition(position),
      maFinTexte(fin),
      monDepart(position),
      maLimite(limite),
      monEstFrancais((candidat.mesIndicateurs & EtatCandidat::kFrancais) != 0),
      monEtat(kEtatCopie),
      monEmis(0),
      monEtatFinal(etatFinal >= kEtatArret1 && etatFinal <= kEtatTransposition ? etatFinal : kEtatFin),
      monTravail(travail != nullptr ? travail : &monTravailPropre)
{}
