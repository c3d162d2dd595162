/*
 * Checks the punctuation at the edges of a sentence, the layout of addresses and letters, the case
 * of a first word, and the coherence of dates. The builders are independent of each other: each
 * tests a node, link or word, then composes a message in a local context and raises it with
 * catalogue values. Comma remarks go through SignaleSurVirgule, the case remarks are raised on the
 * word itself, and the others go through SignaleAvecValeurs. Where a correction replaces a head
 * word, it comes before the message, and a failed replacement raises nothing. The one state they
 * share is the source of today's date, read by VerifieDate.
 */
#include "engine/diagnostics/PonctuationEtDates.h"

#include <atomic>

#include "base/bytes/LitteralMacRoman.h"
#include "base/io/DatesEtProcessus.h"
#include "engine/diagnostics/LectureDeRemplacement.h"
#include "engine/diagnostics/PredicatsExplications.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/PonctuationDates.h"
#include "engine/lexicon/Installations.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/ServicesAnalexMot.h"
#include "engine/words/contexte/typContexte.h"

// The operations under their names here: SArbre::DonneValeurNumerale is
// SArbre::DonneValeurNombre; Mot::EstNombreEcritSurLongueur is
// Mot::EstNombreDeLongueur; Mot::TesteMajuscule(0) is
// Mot::AMajusculeSignificative(false); Mot::EstEnMinusculeHorsDebut is
// Mot::CommenceParMinusculeEnTete; Mot::MetsCasseRequise is
// Mot::MetsMajusculeInitiale; the start kind of a sentence is the analyser's
// Analex::DonneSorteFinPrecedente; SArbre::MetsIndicateursNoyau is
// SArbre::MetsIndicateurs (the head word's flag word); the calendar's
// EstAnneeBissextile and JoursDepuisEpoque are EstBissextile and NumeroJour.

using namespace outils_noeud;

namespace {

// The category goes with the comma lexeme when the colon of a salutation is replaced. The type,
// gravity and number below are common to the comma remarks, which differ by their text and by the
// catalogue category passed to SignaleSurVirgule.
constexpr uint16_t kCategorieVirgule = 184;
constexpr uint16_t kTypeVirgule = 63;
constexpr uint8_t kGraviteVirgule = 2;
constexpr uint16_t kNumeroVirgule = 338;

// Null selects the system clock. The release store and the acquire load let a thread that sees a
// new source also see what was prepared before its installation.
std::atomic<SourceDateDuJour> gSourceDate{nullptr};

void DateDuJour(int& annee, int& mois, int& jour)
{
    // Loaded once into a local: with a second load for the call, a source removed between the test
    // and the call would be a null function pointer.
    SourceDateDuJour source = gSourceDate.load(std::memory_order_acquire);
    if (source != nullptr)
        source(annee, mois, jour);
    else
        DonneDateActuelle(annee, mois, jour);
}

// The comma remark composed in `contexte`, raised on the comma that begins
// (`debut`) or ends the node.
void SignaleSurVirgule(SArbre* noeud, bool debut, typContexte& contexte, int32_t categorie)
{
    // The two flags are opposites, so one call concerns exactly one edge of the node.
    DonneServicesReglesPhrase().SignaleSurVirgulesExtremes(noeud, debut, !debut, kTypeVirgule, kGraviteVirgule,
                                                           kNumeroVirgule, &contexte, categorie, 0);
}

int64_t Valeur(SArbre* noeud)
{
    // Does not test that the node is cardinal, unlike DonneValeurSiCardinal, and gives kSansValeur
    // instead of 1 when there is no head word.
    return AvecNoyau(noeud) ? noeud->DonneValeurNombre() : SArbre::kSansValeur;
}

// Years the calendar functions are asked about.
bool AnneeCalculable(int64_t annee)
{
    // This test precedes the conversions of the 64-bit year to int, so they cannot overflow. It
    // also keeps out year 0, the value VerifieDate leaves when a written year could not be read.
    return annee >= 1 && annee <= 9999;
}

// Mathematical modulo 7 of a day number.
int64_t Modulo7(int64_t n)
{
    // The C++ remainder takes the sign of the dividend: -1 % 7 is -1, which becomes 6 here.
    // Without this, a date before day number 0 could index kLexiesJours below its first element.
    const int64_t r = n % 7;
    return r < 0 ? r + 7 : r;
}

// The known lexemes of the weekdays, Sunday 1 to Saturday 7.
constexpr uint16_t kLexiesJours[8] = {0, 159, 218, 224, 229, 203, 353, 318};

}  // namespace

void InstalleSourceDateDuJour(SourceDateDuJour source)
{
    NoteInstallation("InstalleSourceDateDuJour", source != nullptr);
    gSourceDate.store(source, std::memory_order_release);
}

bool EstEnonceComplet(SArbre* noeud)
{
    return DonneServicesReglesPhrase().EstEnonceComplet(noeud);
}

bool EstEntierPositif(const Mot* mot)
{
    const char* forme = mot != nullptr ? mot->DonneForme() : nullptr;
    // An empty form is refused explicitly, since the loop below would accept it for lack of a
    // character to reject.
    if (forme == nullptr || *forme == '\0') return false;
    // Any sign, separator or letter fails, but "0" and "05" pass. VerifieDate therefore tests zero
    // and the leading zero separately.
    for (const char* c = forme; *c != '\0'; ++c)
        if (*c < '0' || *c > '9') return false;
    return true;
}

bool EstNombreOuAnnee(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return false;
    // Failing this test does not refuse the node: a head word of category 71 or 76 is still
    // accepted below, even with the value 1.
    if (noeud->EstCardinal() && !EstLexie(noeud, lexie::unNombre) && noeud->DonneValeurNombre() != 1) return true;
    const uint16_t c = noeud->DonneNoyau()->DonneCategorie();
    return c == 71 || c == 76;
}

void SignaleComplementSepareParVirgule(const typLien* lien, SArbre* /*parent*/)
{
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    // The link supplies the function and its node the category, and both must match. The comma
    // concerned is the one before the complement, hence the true passed below.
    if (!AvecNoyau(n) || n->DonneCategorie() != 425 || !Parmi(lien->maFonction, {74, 77, 78, 271})) return;
    typContexte contexte;
    ComposeComplementSepareParVirgule(contexte, n);
    SignaleSurVirgule(n, true, contexte, kComplementSepareParVirgule.categorie);
}

void SignalePhraseCommencantParVirgule(SArbre* noeud, uint16_t fonction)
{
    // The sentence must start at position 0, and a node of function 0 is left alone. These cheap
    // tests run before the phrase rules are consulted.
    if (!AvecNoyau(noeud) || noeud->DonneDebut() != 0 || fonction == 0) return;
    if (!EstEnonceComplet(noeud) || !noeud->CommenceParVirgule()) return;
    typContexte contexte;
    ComposePhraseCommencantParVirgule(contexte);
    SignaleSurVirgule(noeud, true, contexte, kPhraseCommencantParVirgule.categorie);
}

void SignaleVirguleFinale(const typLien* lien)
{
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    SArbre* p = lien != nullptr && lien->monLienParent != nullptr ? lien->monLienParent->monNoeud : nullptr;
    if (!AvecNoyau(n) || p == nullptr || !n->EstEnFinDePhrase() || !EstEnonceComplet(n)) return;
    // A right child of function 219 on the parent, or function 35 under a parent of category 1,
    // rules the remark out whatever the node ends with.
    if (FilsDroit(p, 219) != nullptr || (lien->maFonction == 35 && p->DonneCategorie() == 1)) return;
    if (!n->FinitParVirgule()) return;
    // The left quantifier child decides between the two messages: when the phrase rules see an
    // address line in the node and this child, the address text is used, otherwise the sentence
    // text.
    SArbre* a = FilsGauche(n, fonction::quantifieur);
    const bool adresse = a != nullptr && DonneServicesReglesPhrase().EstLigneDAdresse(n, a);
    typContexte contexte;
    if (adresse)
        ComposeAdresseFinissantParVirgule(contexte);
    else
        ComposePhraseFinissantParVirgule(contexte);
    // The category must follow the same choice as the composed text, so both depend on adresse.
    SignaleSurVirgule(n, false, contexte,
                      adresse ? kAdresseFinissantParVirgule.categorie : kPhraseFinissantParVirgule.categorie);
}

void SignaleCodePostal(SArbre* noeud, uint16_t fonction)
{
    if (fonction != 0 || !AvecNoyau(noeud) || noeud->DonneCategorie() != 93 || !noeud->EstEnDebutDePhrase()) return;
    // Every child has function 294; the first of them is kept.
    SArbre* premier = nullptr;
    const int32_t codes[] = {294};
    // One child of another function is enough to stop the check, as the node must hold nothing but
    // the postal code and its 294 children.
    if (!noeud->FonctionsFilsParmiV(true, &premier, nullptr, false, 1, codes)) return;
    typContexte contexte;
    ComposeCodePostal(contexte);
    SignaleAvecValeurs(noeud, kCodePostal, contexte);
    // A code without children gets the first remark alone. With a child, the second remark, on the
    // comma at the end, is composed in its own context so that the two messages do not mix.
    if (premier == nullptr) return;
    typContexte virgule;
    ComposeAdresseFinissantParVirgule(virgule);
    SignaleSurVirgule(noeud, false, virgule, kAdresseFinissantParVirgule.categorie);
}

void SignaleDeuxPointsFormuleDAppel(SArbre* noeud)
{
    if (!AvecNoyau(noeud) || noeud->DonneCategorie() != 223) return;
    SArbre* p = FilsDroit(noeud, 125);
    // The replacement is part of the condition: when the head word cannot become a comma, the
    // function leaves without announcing a correction.
    if (!AvecNoyau(p) || !RemplaceNoyauParLexie(p, lexie::virgule, kCategorieVirgule)) return;
    typContexte contexte;
    ComposeDeuxPointsFormuleDAppel(contexte);
    SignaleAvecValeurs(p, kDeuxPointsFormuleDAppel, contexte);
}

void SignaleSignesVides(SArbre* noeud)
{
    SArbre* a = FilsGauche(noeud, 203);
    // In an empty pair the head word is itself a sign and the opening sign is its left child. A
    // closing sign found as a right child means that the pair encloses the head word, so it is not
    // empty.
    if (!AvecNoyau(a) || !AvecNoyau(noeud) || FilsDroit(noeud, 202) != nullptr) return;
    const uint16_t c = a->DonneNoyau()->DonneCategorie();
    Mot* tete = noeud->DonneNoyau();
    // Both signs must have the same category, which then chooses the name written in the message.
    // A marked head word is left alone.
    if (!tete->EstCategorie(c, false) || tete->EstLexieMarquee()) return;
    // Default for a category other than the three below.
    const char* nom = "balises";
    switch (c) {
        case 179:
            // Parentheses alone have this exemption: a proper noun written without a blank after
            // it, as in a name directly followed by "()", makes the empty pair acceptable.
            if (noeud->ChercheMotPrecedent([](Mot* m, void*) { return MotEstNomPropreNonSuiviDEspace(m); }, nullptr) !=
                nullptr)
                return;
            // The accented letter needs the _mr conversion; the other names are plain ASCII and
            // need none.
            nom = "parenthèses"_mr;
            break;
        case 177: nom = "crochets"; break;
        case 178: nom = "accolades"; break;
        default: break;
    }
    typContexte contexte;
    ComposeSignesVides(contexte, nom);
    SignaleAvecValeurs(noeud, kSignesVides, contexte);
}

void VerifieMajusculeApresPonctuation(SArbre* noeud, Mot* mot)
{
    if (noeud == nullptr || mot == nullptr) return;
    const ServicesAnalexMot* analex = DonneServicesAnalexMot(mot->DonneLexieLecture());
    // Without the analyser's services the kind is 3, which falls in the branch that marks the node
    // and corrects nothing.
    const int sorte = analex != nullptr ? analex->DonneSorteFinPrecedente() : 3;
    // Called on each way out once node and word are known to exist, so the node counts as examined
    // whether or not a remark was raised.
    const auto marque = [noeud] { noeud->MetsIndicateurs(16, true); };
    if (sorte == 1) {
        // Category 68, the proper nouns, keeps its capital after a semicolon, and so does a word
        // whose case code is 2.
        if (mot->AMajusculeSignificative(false) && mot->DonneCategorie() != 68 && mot->DonneCasse() != 2) {
            mot->MetsMajusculeInitiale(false);
            typContexte contexte;
            ComposeMinusculeApresPointVirgule(contexte);
            mot->SignaleDetectionListe1(kMinusculeApresPointVirgule.type, kMinusculeApresPointVirgule.gravite,
                                        kMinusculeApresPointVirgule.numero, &contexte,
                                        kMinusculeApresPointVirgule.categorie, kMinusculeApresPointVirgule.drapeaux,
                                        kMinusculeApresPointVirgule.extra);
        }
        marque();
        return;
    }
    // Kinds 0 and 2 go on to the capital check; the remaining kinds ask for no change of case.
    if (sorte != 0 && sorte != 2) {
        marque();
        return;
    }
    if (mot->CommenceParMinusculeEnTete() && !mot->AMarqueB4() && mot->DonneCategorie() != 85) {
        // A bracketed word of lexeme 166 alone between its signs keeps its
        // case (the analyser's option that also asks for it is not read).
        const int32_t ouvrant[] = {203};
        const int32_t fermant[] = {202};
        const bool exempte = EstLexie(noeud, lexie::enPreposition) && noeud->DonneCategorie() == 268 &&
                             noeud->FonctionsFilsGauchesParmiV(false, nullptr, nullptr, false, 1, ouvrant) &&
                             noeud->FonctionsFilsDroitsParmiV(false, nullptr, nullptr, false, 1, fermant);
        // The required case is set on the word before the message is composed, as in the semicolon
        // branch.
        if (!exempte) {
            mot->MetsMajusculeInitiale(true);
            typContexte contexte;
            ComposeMajusculeApresPoint(contexte);
            mot->SignaleDetectionListe1(kMajusculeApresPoint.type, kMajusculeApresPoint.gravite,
                                        kMajusculeApresPoint.numero, &contexte, kMajusculeApresPoint.categorie,
                                        kMajusculeApresPoint.drapeaux, kMajusculeApresPoint.extra);
        }
    }
    marque();
}

int64_t DonneValeurSiCardinal(SArbre* noeud, bool& cardinal)
{
    // Cleared first, so that a value left by the caller cannot survive the early return. The 1
    // returned there is a default, not a number read: callers must look at cardinal to tell them
    // apart.
    cardinal = false;
    if (!AvecNoyau(noeud) || !noeud->EstCardinal()) return 1;
    cardinal = true;
    return noeud->DonneValeurNombre();
}

void VerifieDate(const typLien* lien)
{
    // The link's node o carries the month, its children the day, the year and a qualifier, and its
    // parent the weekday when the link has function 100. The numbered steps depend on their order:
    // each uses values settled earlier, and a return drops all the later checks. Most errors in
    // the day therefore prevent a remark on the weekday.
    SArbre* o = lien != nullptr ? lien->monNoeud : nullptr;
    if (!AvecNoyau(o)) return;
    ServicesReglesPhrase& services = DonneServicesReglesPhrase();

    // 1. The year written after the month.
    SArbre* y0 = FilsDroit(o, 41);
    // A coordination of years has no single value: annee stays 0 here and step 7 ends the check.
    const bool anneeCoordonnee = y0 != nullptr && y0->EstCoordination();
    int64_t annee = 0;
    if (AvecNoyau(y0) && !anneeCoordonnee) {
        annee = Valeur(y0);
        // The remark does not stop the check and no century is added: a year written 85 stays year
        // 85 in the leap-year and weekday computations, and step 11 has a message for that case.
        if (annee >= 1 && annee <= 99 && !services.EstAnNeufCentSoixanteHuit(o)) {
            typContexte contexte;
            ComposeAnneeSurDeuxChiffres(contexte);
            SignaleAvecValeurs(y0, kAnneeSurDeuxChiffres, contexte);
        }
    }
    // 2.
    if (o->EstCoordination()) return;

    // 3. The day.
    bool cardinal = false;
    int64_t jour = 0;
    // The day is sought in three places, in order: the quantifier, the day-of-month child, which
    // counts as day 1, then a determiner that is a number. A month with none of them is not
    // checked further.
    SArbre* j = FilsGauche(o, fonction::quantifieur);
    if (j != nullptr) {
        jour = DonneValeurSiCardinal(j, cardinal);
    } else if ((j = FilsGauche(o, fonction::jourDuMois)) != nullptr) {
        jour = 1;
    } else {
        j = FilsGauche(o, fonction::determinant);
        if (!EstNombreOuAnnee(j)) return;
        jour = DonneValeurSiCardinal(j, cardinal);
    }
    if (!AvecNoyau(j)) return;

    // 4. A day in digits: a positive integer from 1, without a leading zero.
    if (cardinal && j->DonneNoyau()->DonneCategorie() == 71) {
        const Mot* mot = j->DonneNoyau();
        typContexte contexte;
        // "0" passes the digit test, hence the separate test of the value. Anything with a
        // separator, such as "1,5", fails the digit test.
        if (!EstEntierPositif(mot) || jour == 0) {
            ComposeChiffreDeDateNonEntier(contexte);
            SignaleAvecValeurs(j, kChiffreDeDateNonEntier, contexte);
            return;
        }
        // "05" has the value 5 and two characters, so it is reported; "5" has one and "15" exceeds
        // 9, so both pass.
        if (jour <= 9 && mot->EstNombreDeLongueur(2)) {
            ComposeChiffreDeDateAvecZero(contexte);
            SignaleAvecValeurs(j, kChiffreDeDateAvecZero, contexte);
            return;
        }
    }

    // 5. The weekday and the month.
    SArbre* s = lien->maFonction == 100 && lien->monLienParent != nullptr ? lien->monLienParent->monNoeud : nullptr;
    // Trait 446 of the head word gives the month from 1 to 12. Another value means that the node
    // is no month, and the check ends.
    const uint16_t m = o->DonneNoyau()->DonneValeurTrait(446);
    if (m < 1 || m > 12) return;
    int anneeJour = 0, moisJour = 0, jourJour = 0;
    // Read once, so that steps 6 and 8 compare with the same day even if midnight passes in
    // between.
    DateDuJour(anneeJour, moisJour, jourJour);

    // 6. A qualifier of several days.
    SArbre* q = FilsDroit(o, 137);
    // A right child that is not one of the accepted qualifiers is forgotten, so step 8 treats the
    // date as unqualified.
    if (q != nullptr && !NoyauEstLexie150Ou996OuParticipePasseLexie929(q)) q = nullptr;
    if (AvecNoyau(q) && (j->EstCoordination() || services.LienDeJoursAvecDeterminantSingulier(lien)) &&
        q->DonneNombre() == 1) {
        typContexte contexte;
        // The month alone selects the message. Neither branch returns, so the later steps still
        // run on the same date.
        if (moisJour == m) {
            ComposeQualificatifDuMoisCourant(contexte, q, j, q, o,
                                             EstLexie(q, lexie::prochain) ? "prochain." : "dernier.");
            SignaleAvecValeurs(q, kQualificatifDuMoisCourant, contexte);
        } else {
            ComposeQualificatifDUnAutreMois(contexte, q, j, o, o, q);
            SignaleAvecValeurs(q, kQualificatifDUnAutreMois, contexte);
        }
    }

    // 7.
    if (Coordonnant* c = CommeCoordination(s); c != nullptr && !c->TousCoordonnesSatisfont(&NoeudAFilsDroit100)) return;
    // Several days or years cannot be reduced to the one date that the steps below compute with.
    if (j->EstCoordination() || anneeCoordonnee) return;

    // 8. The year when none is written.
    bool anneeSupposee = false;
    // The qualifier places the date strictly after or before today. If today is 10 May, "12 mai
    // prochain" is this year but "10 mai prochain" is next year; with the other qualifiers, 9 May
    // is this year and 10 May last year. Without a qualifier the current year is assumed, and
    // anneeSupposee selects messages that suit an assumption.
    if (y0 == nullptr) {
        const bool avant = moisJour < m || (moisJour == m && jourJour < jour);
        const bool avantOuMeme = moisJour < m || (moisJour == m && jourJour <= jour);
        if (AvecNoyau(q) && EstLexie(q, lexie::prochain))
            annee = avant ? anneeJour : anneeJour + 1;
        else if (AvecNoyau(q))
            annee = avantOuMeme ? anneeJour - 1 : anneeJour;
        else {
            annee = anneeJour;
            anneeSupposee = true;
        }
    }

    // 9. The days that the calendar change of 1582 skipped.
    if (annee == 1582 && m == 10 && jour >= 5 && jour <= 14) {
        // 4 October 1582 was followed by 15 October in the Gregorian reform. The return matters: a
        // day that did not exist has no weekday to verify.
        typContexte contexte;
        ComposeDateDuChangementDeCalendrier(contexte);
        SignaleAvecValeurs(o, kDateDuChangementDeCalendrier, contexte);
        return;
    }

    // 10. The day within its month.
    if (jour != 0) {
        int invalide = 0;  // 1 any month, 2 and 3 the 29th of February
        // A value above 31 leaves without a remark in every month. The default case covers the
        // months of 31 days, where nothing else can be wrong.
        switch (m) {
            case 4:
            case 6:
            case 9:
            case 11:
                if (jour > 31) return;
                if (jour == 31) invalide = 1;
                break;
            case 2:
                if (jour > 31) return;
                // 30 and 31 February are wrong whatever the year. The 29th needs a usable year:
                // with 2023 written it gives 3, with 2023 merely assumed it gives 2, and with an
                // unreadable year it is accepted.
                if (jour == 30 || jour == 31)
                    invalide = 1;
                else if (jour == 29 && AnneeCalculable(annee) && !EstBissextile(static_cast<int>(annee)))
                    invalide = anneeSupposee ? 2 : 3;
                break;
            default:
                if (jour > 31) return;
                break;
        }
        // The remark is raised on the day, while the month node o is passed to the message.
        if (invalide != 0) {
            typContexte contexte;
            if (invalide == 1) {
                ComposeJourHorsDuMois(contexte, o);
                SignaleAvecValeurs(j, kJourHorsDuMois, contexte);
            } else if (invalide == 2) {
                ComposeJourHorsDuMoisAnneeCourante(contexte, o);
                SignaleAvecValeurs(j, kJourHorsDuMoisAnneeCourante, contexte);
            } else {
                ComposeJourHorsDuMoisAnneeDonnee(contexte, o);
                SignaleAvecValeurs(j, kJourHorsDuMoisAnneeDonnee, contexte);
            }
            return;
        }
    }

    // 11. The weekday of the date.
    if (!AvecNoyau(s) || !AnneeCalculable(annee) || jour < 1 || jour > 31) return;
    const long t = NumeroJour(static_cast<int>(jour), m, static_cast<int>(annee));
    // Maps a day number to Sunday 1 through Saturday 7. Day number 0 gives 4 + 1 = 5, a Thursday;
    // day number -5 gives Modulo7(-1) + 1 = 7, a Saturday.
    const auto w = static_cast<int>(Modulo7(static_cast<int64_t>(t) + 4) + 1);
    uint16_t ecrit = s->DonneNoyau()->DonneValeurTrait(445);
    // 0 differs from every computed weekday, so an out-of-range trait value is handled like a
    // wrong weekday.
    if (ecrit > 7) ecrit = 0;
    // The head word becomes the right weekday before any message is composed, so the composers
    // below receive the corrected node.
    if (ecrit == w || !RemplaceNoyauParLexie(s, kLexiesJours[w], 45)) return;
    typContexte contexte;
    // Years 1 to 99 come first because they were taken literally in step 1. A year deduced from a
    // qualifier is not marked as assumed and gets the general message.
    if (annee <= 99) {
        ComposeJourDeLaSemainePremierSiecle(contexte, s);
        SignaleAvecValeurs(s, kJourDeLaSemainePremierSiecle, contexte);
    } else if (anneeSupposee) {
        ComposeJourDeLaSemaineAnneeCourante(contexte, s);
        SignaleAvecValeurs(s, kJourDeLaSemaineAnneeCourante, contexte);
    } else {
        ComposeJourDeLaSemaine(contexte, s);
        SignaleAvecValeurs(s, kJourDeLaSemaine, contexte);
    }
}
