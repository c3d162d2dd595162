// The proposals of InterfaceAnalex while the user types: the two searches
// report (the main list's on its thread, the personal dictionary's on the
// requesting one), the forms go to the main thread, where the list is
// finished and delivered.
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "base/bytes/CAutomateDet.h"
#include "base/threads/DVerrou.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/RechercheDicoAnagrammes.h"
#include "dictionaries/RechercheDicoPerso.h"
#include "dictionaries/RechercheDicoZaduzodu.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/EtiquettesCategories.h"
#include "engine/words/Mot.h"

using bdx::ListePropositions;
using bdx::Proposition;

namespace {

// The same limit is given to both searches, to the merged heap and to the final list, so the best
// 12 of the merge can all come from one source.
constexpr unsigned long kNbPropositions = 12;
constexpr int kCategorieInterjection = 1;
constexpr int kCategorieVerbe = 151;

using Verrou = bdx::DVerrou;

// A category without a label gives an empty string, never a null pointer passed to the conversion.
UniChaine Etiquette(int categorie)
{
    const char* e = ::DonneEtiquetteCategorie(categorie, 0);
    return e != nullptr ? UniChaine(e, UniChaine::kCodageMacRoman) : UniChaine();
}

// The entry that starts a search of its own: the pattern as its form, the
// category's label.
std::unique_ptr<Proposition> PropositionSpeciale(const UniChaine& motif, int categorie)
{
    auto p = std::make_unique<Proposition>();
    p->maForme = motif;
    p->maCategorie = p->maCategorieTri = Etiquette(categorie);
    p->monNoCateg = categorie;
    return p;
}

// A joker pattern ("*", "?", "#", "&"), or more than two characters in
// braces, that the pattern search accepts.
bool EstMotifPropose(const UniChaine& motif)
{
    const std::u16string_view v = motif.Vue();
    const bool jokers = v.find_first_of(u"*?#&") != std::u16string_view::npos;
    // The two braces count in the length: «{ab}» has 4 characters and is refused, «{abc}» has 5
    // and goes on to the check of the pattern.
    const bool accolades = v.size() > 4 && v.front() == u'{' && v.back() == u'}';
    if (!jokers && !accolades) return false;
    const std::string octets = motif.PreteCString(UniChaine::kCodageMacRoman);
    return CAutomateDet::EstMotifDeRecherche(octets.c_str());
}

// The size of the field bounds the reading, so a text that fills its field without a final zero is
// still read correctly.
template <std::size_t N>
UniChaine Texte(const char (&champ)[N])
{
    return UniChaine(champ, UniChaine::kCodageMacRoman, static_cast<int>(strnlen(champ, N)));
}

}  // namespace

// Can be called before each use, since what exists already is kept. The anagram search receives a
// pointer to the main search, which must therefore be made first and live as long as it does.
void InterfaceAnalex::InitialiseRecherches()
{
    const std::string dossier = DonneDossierLexique();
    if (!maRechercheDicoZaduzodu) {
        maRechercheDicoZaduzodu = std::make_unique<bdx::RechercheDicoZaduzodu>(
            UniChemin((dossier + "/Zaduzodu.03.psi").c_str()), this, static_cast<int>(kNbPropositions));
        // These plain pointers serve to recognise which search is reporting in
        // RecoisResultatsRecherche; the unique pointers keep the ownership.
        maSourcePrincipale = maRechercheDicoZaduzodu.get();
    }
    if (!maRechercheDicoAnagrammes)
        maRechercheDicoAnagrammes = std::make_unique<bdx::RechercheDicoAnagrammes>(
            UniChemin((dossier + "/Zaduzodu.09.psi").c_str()), maRechercheDicoZaduzodu.get());
    if (!maRechercheDicoPerso) {
        maRechercheDicoPerso = std::make_unique<bdx::RechercheDicoPerso>(this, static_cast<int>(kNbPropositions));
        maSourcePerso = maRechercheDicoPerso.get();
    }
    if (!monMessagerReceveurDonneProposition)
        monMessagerReceveurDonneProposition = std::make_unique<bdx::EnvoieMessageReceveurDonnePropositions>(this);
}

// The messenger stays the property of this object; the caller only borrows it. Another call
// changes the receiver of the same messenger.
bdx::EnvoieMessageReceveurDonnePropositions* InterfaceAnalex::DonneMessagerPropositions(
    bdx::ReceveurDonnePropositions* receveur)
{
    InitialiseRecherches();
    monMessagerReceveurDonneProposition->MetsReceveur(receveur);
    return monMessagerReceveurDonneProposition.get();
}

// Starts a request in three steps: the shared state is reset under the mutex, the mutex is
// released, then both searches are launched. Their reports come back through
// RecoisResultatsRecherche. An empty text changes nothing, and an earlier request stays current.
void InterfaceAnalex::DemandePropositions(const UniChaine& texte, bool donneAussiLesSousLoc, std::uint16_t categorie)
{
    // Tested before anything else, so the access to the last character below always has one to
    // read.
    if (texte.EstVide()) return;
    // A final exclamation mark forces the interjection category: «ah!» is searched under 1
    // whatever was asked, while «!» alone keeps the category received.
    if (texte.Longueur() > 1 && texte[static_cast<unsigned>(texte.Longueur() - 1)] == u'!')
        categorie = kCategorieInterjection;
    InitialiseRecherches();
    {
        Verrou verrou(monMutexProposition);
        // The text identifies the request: reports and waiting lists are compared with it, and
        // those for another text are dropped.
        mesOptionsRecherchesProposition.maChaine = texte;
        mesOptionsRecherchesProposition.donneAussiLesSousLoc = donneAussiLesSousLoc;
        while (!maListeFormeProposition.EstVide()) maListeFormeProposition.EnleveDessus();
        // The comparator orders the heap, so it is replaced only once the heap is empty; forms
        // placed under the old order would be out of place under the new one.
        maListeFormeProposition.DonneComparateur() = bdx::CompareInfoPourFormeDico(texte, categorie);
        mesRecherchesTerminees = 0;
        // A list of an older request still waiting is never delivered (the
        // messenger's mutex is only ever taken after this one).
        monMessagerReceveurDonneProposition->Retire();
    }
    // The searches start once the state is reset and the mutex released: a
    // search whose list cannot be read reports at once, on this thread.
    maRechercheDicoZaduzodu->Recherche(texte, categorie);
    maRechercheDicoPerso->Recherche(texte, categorie);
}

// Merges the report of each search into one heap, and only the second to arrive builds the list
// and hands it over. The order of arrival does not matter. As the two can come from different
// threads, all the shared state is read and changed under the mutex.
void InterfaceAnalex::RecoisResultatsRecherche(bdx::RechercheDico* source, const UniChaine& motif,
                                               const bdx::ListeInfoPourFormeDico& resultats)
{
    bdx::EnvoieMessageReceveurDonnePropositions::Attente attente;
    {
        Verrou verrou(monMutexProposition);
        // A report of a superseded request, or one after the list left.
        if (motif != mesOptionsRecherchesProposition.maChaine || (mesRecherchesTerminees & kDeposee) != 0) return;
        // Each source sets its own bit, so two reports from the same search do not stand for both.
        // A source that is neither of the two is ignored.
        if (source == maSourcePrincipale)
            mesRecherchesTerminees |= kPrincipaleTerminee;
        else if (source == maSourcePerso)
            mesRecherchesTerminees |= kPersoTerminee;
        else
            return;
        // The limit applies at each insertion, so the heap holds the best forms of both sources
        // together rather than 12 from each.
        for (unsigned long i = 0; i < resultats.DonneTaille(); ++i)
            maListeFormeProposition.Insere(resultats[i], kNbPropositions);
        if (mesRecherchesTerminees != (kPrincipaleTerminee | kPersoTerminee)) return;
        // Worst first out of the list: the forms end best first.
        std::vector<bdx::InfoPourFormeDico> formes;
        while (!maListeFormeProposition.EstVide()) {
            const bdx::InfoPourFormeDico& dessus = maListeFormeProposition.DonneDessus();
            // An exact form is noted here, while the heap is being emptied; TerminePropositions
            // then knows that it need not add the typed text.
            if (dessus.maForme == motif) attente.estExact = true;
            // The form is copied before it is removed, because `dessus` refers to the top of the
            // heap and is no longer valid afterwards.
            formes.push_back(dessus);
            maListeFormeProposition.EnleveDessus();
        }
        attente.mesFormes.assign(formes.rbegin(), formes.rend());
        attente.monTexte = motif;
        attente.donneAussiLesSousLoc = mesOptionsRecherchesProposition.donneAussiLesSousLoc;
        // This bit makes the test at the top turn away any later report on the same text, so one
        // request hands over one list.
        mesRecherchesTerminees |= kDeposee;
    }
    // Handed over once the mutex is released, from a local object that no other thread can see. A
    // new request may slip in between; TerminePropositions compares the text again for that
    // reason.
    monMessagerReceveurDonneProposition->Depose(std::move(attente));
}

// Builds the final list in a fixed order: the pattern entry, the forms found, the readings that
// fill the remaining places, and last the typed text if nothing stood for it. False means that the
// request was superseded, and then the output is not touched.
bool InterfaceAnalex::TerminePropositions(const bdx::EnvoieMessageReceveurDonnePropositions::Attente& attente,
                                          ListePropositions& sortie)
{
    {
        // The mutex covers only the comparison. The rest works on the list received, so a request
        // made meanwhile does not have to wait for the readings.
        Verrou verrou(monMutexProposition);
        if (attente.monTexte != mesOptionsRecherchesProposition.maChaine) return false;
    }
    const UniChaine& motif = attente.monTexte;
    bool exact = attente.estExact;
    std::set<int> lexies;
    sortie.clear();
    if (EstMotifPropose(motif)) {
        sortie.push_back(PropositionSpeciale(motif, Proposition::kCategorieVariables));
        exact = true;
    }
    for (const bdx::InfoPourFormeDico& f : attente.mesFormes) {
        // The numbers already shown are kept so that the readings added further down do not
        // propose the same lexeme again.
        lexies.insert(static_cast<int>(f.monNoMot));
        sortie.push_back(PropositionDeForme(f));
    }
    if (sortie.size() < kNbPropositions) {
        // The entry for several words appears only if nothing else was found and the text contains
        // a space. It stands for the typed text, hence `exact`.
        if (sortie.empty() && motif.Vue().find(u' ') != std::u16string_view::npos) {
            sortie.push_back(PropositionSpeciale(motif, Proposition::kCategorieMultimot));
            exact = true;
        }
        ListeMotsResultat lectures;
        int sautes = 0;
        DonneFormes(motif, lectures, &sautes, nullptr, true, false, true, false);
        AjoutePropositionsLectures(lectures, sautes, attente.donneAussiLesSousLoc, lexies, sortie);
        // The proposals hold their own copies of the texts, so the records can be deleted as soon
        // as they have been gone through.
        for (MotResultat* r : lectures) delete r;
    }
    if (!exact) {
        // The typed text goes in as a bare entry, without category or number.
        auto p = std::make_unique<Proposition>();
        p->maForme = motif;
        sortie.push_back(std::move(p));
    }
    return true;
}

// Fills the list up to 12 with readings of lexemes not yet in it. Both `lexies` and the list are
// changed as it goes, so two readings of one lexeme give a single entry. The records must not be
// null and remain the caller's.
void InterfaceAnalex::AjoutePropositionsLectures(const ListeMotsResultat& lectures, int sautes, bool sousLocutions,
                                                 std::set<int>& lexies, ListePropositions& sortie)
{
    // The readings before `sautes` are passed over; zero or a negative value starts from the
    // first.
    for (std::size_t i = sautes > 0 ? static_cast<std::size_t>(sautes) : 0; i < lectures.size(); ++i) {
        const MotResultat& r = *lectures[i];
        if (sortie.size() >= kNbPropositions || (r.masqueFormat & 0x4) != 0 || r.noMot == 0 ||
            lexies.count(r.noMot) != 0)
            continue;
        // A record without a reading cannot be recognised as a sub-locution, so it passes this
        // filter.
        if (!sousLocutions && r.leMot != nullptr && r.leMot->EstSousLocution()) continue;
        auto p = std::make_unique<Proposition>();
        const UniChaine prefixe = Texte(r.prefixe);
        const UniChaine suffixe = Texte(r.suffixe);
        p->maForme = prefixe;
        p->maForme += Texte(r.mot);
        p->maForme += suffixe;
        p->maCategorie = Texte(r.categorieMot);
        p->maCategorieTri = Texte(r.categorieMotPourTri);
        p->monNoCateg = r.noCateg;
        // The lengths are taken after conversion, in characters of the form itself, because
        // PropositionVersMotResultat uses them to cut that form again.
        p->maLgPrefixe = prefixe.Longueur();
        p->maLgSuffixe = suffixe.Longueur();
        p->monMasque = 0;  // the compiled lexicon records no format bits
        p->maFreq = r.leMot != nullptr ? r.leMot->DonneClasseLexie(true) : 0;
        p->monNoMot = r.noMot;
        lexies.insert(r.noMot);
        sortie.push_back(std::move(p));
    }
}

std::uint32_t InterfaceAnalex::DonneCategorieFavorisee()
{
    // The comparator is replaced under this mutex when a new request starts, so it is read under
    // it too.
    Verrou verrou(monMutexProposition);
    return maListeFormeProposition.DonneComparateur().onFavoriseCateg;
}

// Turns a found form into an entry to show. The pattern and anagram searches use it as well, then
// pass the entry to PropositionVersMotResultat to obtain a record.
std::unique_ptr<Proposition> InterfaceAnalex::PropositionDeForme(const bdx::InfoPourFormeDico& f)
{
    auto p = std::make_unique<Proposition>();
    p->maCategorie = Etiquette(static_cast<int>(f.maCateg));
    // The sort label is taken before the displayed one is changed, so marks of gender and number
    // or a special label do not affect sorting.
    p->maCategorieTri = p->maCategorie;
    if ((f.booleens & bdx::InfoPourFormeDico::kIntroduit) != 0)
        p->maCategorie = UniChaine("introd.", UniChaine::kCodageMacRoman);
    // Tested after the other flag, this one wins when both are set, and it takes no mark of gender
    // or number.
    if ((f.booleens & bdx::InfoPourFormeDico::kNomCommercial) != 0) {
        p->maCategorie = UniChaine("n. comm.", UniChaine::kCodageMacRoman);
    } else if (f.maCateg != kCategorieVerbe && f.mesNosFlexions.DonneTaille() > 0) {
        // Only the first inflection code is used. Bits 0 and 1 hold the number, bits 2 and 3 the
        // gender: code 6 gives gender 1 and number 2, so « m. pl.» is added; code 9 gives « f.
        // s.». Other values add nothing.
        const unsigned code = f.mesNosFlexions[0];
        const unsigned genre = (code >> 2) & 0x3;
        const unsigned nombre = code & 0x3;
        if (genre == 1) p->maCategorie += UniChaine(" m.", UniChaine::kCodageMacRoman);
        if (genre == 2) p->maCategorie += UniChaine(" f.", UniChaine::kCodageMacRoman);
        if (nombre == 2) p->maCategorie += UniChaine(" pl.", UniChaine::kCodageMacRoman);
        if (nombre == 1) p->maCategorie += UniChaine(" s.", UniChaine::kCodageMacRoman);
    }
    p->maForme = f.maForme;
    p->monComplement = f.maTerminaison;
    p->monNoCateg = static_cast<int>(f.maCateg);
    p->maLgPrefixe = static_cast<int>(f.maLgPrefixe);
    p->maLgSuffixe = static_cast<int>(f.maLgSuffixe);
    // Only two flags are carried over: 0x10 for a hidden form, 0x8 for one from the personal
    // dictionary. The record later receives this same mask.
    p->monMasque = ((f.booleens & bdx::InfoPourFormeDico::kCachee) != 0 ? 0x10 : 0) |
                   ((f.booleens & bdx::InfoPourFormeDico::kDicoPerso) != 0 ? 0x8 : 0);
    p->maFreq = static_cast<int>(f.maFreq);
    p->monNoMot = static_cast<int>(f.monNoMot);
    return p;
}

// The inverse of the assembly of a form: prefix, word and suffix are cut out again by their
// lengths. The caller owns the record returned.
InterfaceAnalex::MotResultat* InterfaceAnalex::PropositionVersMotResultat(const Proposition& p)
{
    auto* r = new MotResultat;
    UniChaine forme = p.maForme;
    const int n = forme.Longueur();
    // A length that does not fit is taken as 0, so the middle part never has a negative length.
    // With 10 characters, a prefix of 2 and a suffix of 3, the word is the 5 characters from index
    // 2; a suffix of 9 would be ignored.
    const int avant = p.maLgPrefixe > 0 && p.maLgPrefixe <= n ? p.maLgPrefixe : 0;
    const int apres = p.maLgSuffixe > 0 && p.maLgSuffixe <= n - avant ? p.maLgSuffixe : 0;
    const auto copie = [](char* champ, const UniChaine& texte) {
        // Each field receives at most its own size, in Mac Roman.
        texte.PreteCString(UniChaine::kCodageMacRoman, MotResultat::kTailleTexte, champ);
    };
    copie(r->prefixe, forme.SousChaine(0, avant));
    copie(r->mot, forme.SousChaine(avant, n - avant - apres));
    copie(r->suffixe, forme.SousChaine(n - apres, apres));
    copie(r->categorieMot, p.maCategorie);
    copie(r->categorieMotPourTri, p.maCategorieTri);
    r->noMot = p.monNoMot;
    r->noCateg = p.monNoCateg;
    r->freq = p.maFreq;
    r->masqueFormat = static_cast<std::uint32_t>(p.monMasque);
    // The special categories become format bits: 0x300 is the mask that VerifieMultiMots sets, and
    // 0x4 the one that AjoutePropositionsLectures skips.
    if (p.monNoCateg == Proposition::kCategorieMultimot) r->masqueFormat |= 0x300;
    if (p.monNoCateg == Proposition::kCategorieVariables) r->masqueFormat |= 0x4;
    return r;
}
