// The searches of a reading over the readings of its sentence: each goes to
// the analyser that made the reading, with the reading's own span. A reading
// without an analyser (built outside an analysis) finds nothing.

#include "base/containers/TranstypageParClasse.h"
#include "engine/lexicon/Lexie.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

namespace {

// Mot::DonneAnalex read without its call: the analyser of the reading's
// lexeme record, none without one (no class redefines it: it is final).
Analex* AnalexDe(const Mot* mot)
{
    // Either step can leave no analyser, so each caller tests the result before using it.
    const Lexie* lexie = mot->DonneLexieLecture();
    return TranstypageParClasse<Analex>(lexie != nullptr ? lexie->DonneAnalex() : nullptr);
}

}  // namespace

Mot* Mot::ChercheMotPrecedent(bool (*predicat)(Mot*, void*), void* argument) const
{
    const Analex* a = AnalexDe(this);
    // Ends are exclusive, so the neighbour before ends exactly at this start: for a reading with
    // start 2 and end 4, it is a reading whose end is 2.
    return a != nullptr ? a->ChercheMotFinissantA(DonneDebut(), predicat, argument, false) : nullptr;
}

Mot* Mot::ChercheMotSuivant(bool (*predicat)(Mot*, void*), void* argument) const
{
    const Analex* a = AnalexDe(this);
    // The mirror of ChercheMotPrecedent: with start 2 and end 4, the next word is one that starts
    // at 4.
    return a != nullptr ? a->ChercheMotCommencantA(DonneFin(), predicat, argument, false) : nullptr;
}

Mot* Mot::ChercheMotAvant(bool (*predicat)(Mot*, void*), void* argument) const
{
    const Analex* a = AnalexDe(this);
    // Gives the same position as ChercheMotPrecedent, but to another search of the analyser, so
    // the two are not interchangeable.
    return a != nullptr ? a->ChercheMotAvant(DonneDebut(), predicat, argument, false) : nullptr;
}

Mot* Mot::ChercheMotApres(bool (*predicat)(Mot*, void*), void* argument) const
{
    const Analex* a = AnalexDe(this);
    return a != nullptr ? a->ChercheMotApres(DonneFin(), predicat, argument, false, 0) : nullptr;
}

Mot* Mot::CherchePremierMot(bool (*predicat)(Mot*, void*), void* argument) const
{
    const Analex* a = AnalexDe(this);
    // The search of ChercheMotApres begun at position 0: this reading serves only to reach the
    // analyser, and its own place has no effect.
    return a != nullptr ? a->ChercheMotApres(0, predicat, argument, false, 0) : nullptr;
}

Mot* Mot::ChercheLectureSatisfaisant(bool (*predicat)(Mot*, void*), void* argument) const
{
    const Analex* a = AnalexDe(this);
    // Only the start is passed, not the reading, so the search cannot leave this one out: it may
    // be its own answer. ChercheAutreLecture is the one to use for the others.
    return a != nullptr ? a->ChercheMotCommencantA(DonneDebut(), predicat, argument, false) : nullptr;
}

Mot* Mot::ChercheAutreLecture(bool (*predicat)(Mot*, void*), void* argument) const
{
    const Analex* a = AnalexDe(this);
    // The reading itself is passed, not its position, so that the analyser can tell the others
    // from it.
    return a != nullptr ? a->ChercheAutreLecture(this, predicat, argument, false) : nullptr;
}

Mot* Mot::ChercheMotFinissantCommeSi(bool (*predicat)(Mot*, void*), void* argument) const
{
    const Analex* a = AnalexDe(this);
    // Here too the analyser receives the reading, not a position, as it needs more than one bound
    // to compare.
    return a != nullptr ? a->ChercheMotFinissantCommeSi(this, predicat, argument, false) : nullptr;
}

Mot* Mot::ChercheMotEnglobantSi(bool (*predicat)(Mot*, void*), void* argument) const
{
    const Analex* a = AnalexDe(this);
    return a != nullptr ? a->ChercheMotEnglobantSi(this, predicat, argument, false) : nullptr;
}

Mot* Mot::ChercheMotSuivantRelatif(Mot* autre, bool (*predicat)(Mot*, Mot*, void*), void* argument,
                                   bool sansNiveau) const
{
    const Analex* a = AnalexDe(this);
    // Unlike the searches above, which fix the last flag at false, this one lets the caller choose
    // sansNiveau; the predicate takes two readings instead of one.
    return a != nullptr ? a->ChercheMotSuivantRelatif(this, autre, predicat, argument, sansNiveau) : nullptr;
}

Mot* Mot::ChercheMotPrecedentRelatif(Mot* autre, bool (*predicat)(Mot*, Mot*, void*), void* argument,
                                     bool sansNiveau) const
{
    const Analex* a = AnalexDe(this);
    // The counterpart of ChercheMotSuivantRelatif towards the start, with the same arguments in
    // the same order.
    return a != nullptr ? a->ChercheMotPrecedentRelatif(this, autre, predicat, argument, sansNiveau) : nullptr;
}

// The predicate receives each candidate with this reading.
Mot* Mot::ChercheAutreLectureRelative(bool (*predicat)(Mot*, Mot*, void*), void* argument)
{
    const Analex* a = AnalexDe(this);
    // Not const, unlike ChercheAutreLecture, because the predicate gets this reading as a Mot it
    // may modify.
    return a != nullptr ? a->ChercheAutreLectureRelative(this, predicat, argument, false) : nullptr;
}

// The predicate receives each candidate with the other reading.
Mot* Mot::ChercheAutreLectureAvec(Mot* autre, bool (*predicat)(Mot*, Mot*, void*), void* argument) const
{
    const Analex* a = AnalexDe(this);
    return a != nullptr ? a->ChercheAutreLectureAvec(this, autre, predicat, argument, false) : nullptr;
}

Mot* Mot::ChercheMotEnglobant(bool (*predicat)(Mot*, Mot*, void*), void* argument)
{
    const Analex* a = AnalexDe(this);
    return a != nullptr ? a->ChercheMotEnglobant(this, predicat, argument, false) : nullptr;
}

// Runs the action on every retained reading that starts where this one
// starts (this one included) and satisfies the predicate; answers whether
// there was one.
bool Mot::AppliqueSiLectures(bool (*predicat)(Mot*, void*), void* argument, bool (*action)(Mot*, void*),
                             void* argumentAction)
{
    const Analex* a = AnalexDe(this);
    // Without an analyser no action runs and the answer is false, as when no reading satisfies the
    // predicate.
    return a != nullptr && a->AppliqueSiLectures(this, predicat, argument, action, argumentAction);
}

Mot* Mot::ChercheLectureDeCategorie(uint16_t categorie) const
{
    const Analex* a = AnalexDe(this);
    // Both bounds are given, so a longer or shorter reading from the same start is not what is
    // asked for. The null stands where a reading to leave out would go, so this one counts too.
    return a != nullptr ? a->ChercheLectureDeCategorie(DonneDebut(), DonneFin(), categorie, nullptr, false) : nullptr;
}

bool Mot::ExisteAutreLectureDeCategorie(uint16_t categorie) const
{
    const Analex* a = AnalexDe(this);
    // Passing this leaves the reading itself out: when it is the only one of its category on the
    // span, ChercheLectureDeCategorie finds it and this answers false.
    return a != nullptr && a->ChercheLectureDeCategorie(DonneDebut(), DonneFin(), categorie, this, false) != nullptr;
}

bool Mot::ExisteLectureDeLexie(uint16_t code) const
{
    const Analex* a = AnalexDe(this);
    // No reading is left out, so a reading of this very lexeme makes the answer true.
    return a != nullptr && a->ChercheLexieCommencantA(code, nullptr, DonneDebut(), DonneFin(), true) != nullptr;
}

bool Mot::AAutreLectureLexie(uint16_t code) const
{
    const Analex* a = AnalexDe(this);
    // Same search as ExisteLectureDeLexie, with this reading left out.
    return a != nullptr && a->ChercheLexieCommencantA(code, this, DonneDebut(), DonneFin(), true) != nullptr;
}

bool Mot::JetonDebutADrapeau11() const
{
    const Analex* a = AnalexDe(this);
    return a != nullptr && a->EstJetonDrapeau11(DonneDebut());
}

bool Mot::JetonFinADrapeau10() const
{
    const Analex* a = AnalexDe(this);
    // The position passed is the exclusive end, one past the last token of the reading.
    return a != nullptr && a->EstJetonDrapeau10(DonneFin());
}
