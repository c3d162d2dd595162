// The verb reading that a lexicon hit of a verb form becomes: its lexeme, its
// token span, the moods the written form allows beyond the lexicon's (an
// imperative «aimes» before «-en», the imperatives of «avoir», «être» and
// «vouloir» read from their subjunctives), the extension over an inverted
// subject, the split of a form that is both a past participle and a
// conjugated form, and what only this step can explain: an ill-formed verb
// form, a missing hyphen before the inverted subject, and a present
// participle written like the third person plural («négligent» for
// «négligeant»).
//
// The operations of the analyser and of the word under their names here:
// Analex::LectureExisteDeja is Analex::LectureDejaVue, Analex::
// AjouteLectureSiAdmise Analex::FiltreLecture, Analex::MarqueJetonsLus
// Analex::MarqueJetonsSautes; Mot::DupliqueDansTas is Mot::Duplique,
// Mot::MetsMorphologie Mot::MetsMorphoVerbe, Mot::ChangeCategorie
// Mot::MetsCategorie, Mot::MetsMarque4 Mot::MetsEtatBit2, Mot::MetsCodeForme
// Mot::MetsRang, Mot::ConjugueForme Mot::DonneFormeConjuguee (its
// typography code Mot::DonneVarianteDemandee), Mot::DonneCote
// Mot::DonneClasseLexie, Mot::DonneCodeProvenance Mot::DonneEcart,
// Mot::DonneFormeCanoniqueVerbe Mot::DonneInfinitif,
// Mot::EstSansTrait2659NiLexie104 Mot::ExclutTrait2659EtLexie104.
//
// The word keeps no bit of its own for «the form is taken as written» (the
// corrected-form marks say it) nor the flags that the hit's word W gives the
// lexeme (bits 7, 8 and 15) and the reading (bits 7 and 8), and the lexeme
// keeps no mark of a verb in «-er»: those are not recorded.

#include <algorithm>
#include <cstring>

#include "base/bytes/CasseMots.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/LexieVerbe.h"
#include "engine/lexicon/TablesZaduzodu.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/FormesFautives.h"
#include "engine/words/JetonPhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/Mot_Verbe.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/TableTerminaisonsVerbales.h"
#include "engine/words/contexte/typContexte.h"

namespace {

constexpr int kTailleForme = 512;
constexpr uint16_t kVerbe = 151;
constexpr uint16_t kParticipePasse = 205;
constexpr uint16_t kParticipeAdjectif = 208;
constexpr uint8_t kIndicatif = 1;
constexpr uint8_t kSubjonctif = 2;
constexpr uint8_t kImperatif = 8;
constexpr uint8_t kParticipePresent = 32;
constexpr uint8_t kModeParticipe = 64;
constexpr uint8_t kPresent = 1;
constexpr uint8_t kFutur = 4;
constexpr uint8_t kPasseSimple = 8;
constexpr unsigned char kEAigu = 0x8E;

bool FinitPar(const char* texte, int32_t n, const char* fin)
{
    const auto m = static_cast<int32_t>(std::strlen(fin));
    return texte != nullptr && n >= m && std::memcmp(texte + n - m, fin, static_cast<std::size_t>(m)) == 0;
}

bool CommencePar(const char* texte, int32_t n, const char* debut)
{
    const auto m = static_cast<int32_t>(std::strlen(debut));
    return texte != nullptr && n >= m && std::memcmp(texte, debut, static_cast<std::size_t>(m)) == 0;
}

// The morphology being settled: the hit's, changed by the steps below.
struct Morpho {
    uint8_t modes, temps, personnes, genre, nombre;
};

}  // namespace

int32_t Analex::NoLexieEntree(int32_t adresse)
{
    // As a lexicon record takes it when it is read (Lexie::Initialise).
    const Dico* dico = DonneDico();
    const DonneesZaduzodu* donnees = dico != nullptr ? dico->DonneDonnees() : nullptr;
    const int32_t id = donnees != nullptr ? donnees->DonneTables().DonneNoLexie(static_cast<uint32_t>(adresse)) : 0;
    return id > 0 ? id : -1;
}

bool Analex::SujetInverseApres(const LectureVerbe& v, int32_t longueur)
{
    // The reading's end as step 3 sets it, and the test of step 8.
    if (monInfo.monEtat == 1 || monInfo.monEtat == 2 || !EstEnEtatPhrase()) return false;
    int32_t fin = DonneFinLecture(v.noJeton, longueur);
    if (v.etendueDebut != nullptr && v.etendueFin != nullptr && v.etendueFin >= v.etendueDebut) {
        const int32_t premier = DonneNoJeton(v.etendueDebut, v.etendueFin);
        if (premier < 0) return false;
        fin = DonneFinLecture(premier, static_cast<int32_t>(v.etendueFin - v.etendueDebut));
    }
    return fin >= 0 && fin < monNbJetons && maCellule->mesJetons[fin].EstPartieInversee();
}

bool Analex::SansSujetInverse() const
{
    // SujetInverseApres is false for every reading.
    if (monInfo.monEtat == 1 || monInfo.monEtat == 2 || !EstEnEtatPhrase()) return true;
    for (int32_t j = 0; j < monNbJetons; ++j)
        if (maCellule->mesJetons[j].EstPartieInversee()) return false;
    return true;
}

bool Analex::ConstruisLectureVerbe(const LectureVerbe& v)
{
    if (v.debut == nullptr || v.fin == nullptr || v.fin < v.debut) return false;
    const auto longueur = static_cast<int32_t>(v.fin - v.debut);
    if (longueur >= kTailleForme || monTasCourant == nullptr) return false;
    const uint8_t etat = monInfo.monEtat;
    const bool phrase = EstEnEtatPhrase();

    // 0. A reading of too many corrections is refused by the filter that
    // ends this step (FiltreLecture: its count is the request's, which no
    // step changes), and every step before it changes only the reading, its
    // copies (of its count, refused as well) and its lexeme, all new: it is
    // not made. But the inverted subject's tokens are marked by step 8,
    // whatever comes after: that reading is made as far as the filter.
    if (RefuseEcartLecture(v.demande.nbCorrections) && !SujetInverseApres(v, longueur)) return false;

    // 1. A reading of this hit already held adds nothing; one it supersedes
    // is given back. Readings know their lexeme by the lexeme's number (the
    // lookup's is the entry's position), which the record takes: a lexicon
    // verb's record takes the number of the lexeme whose entry starts at its
    // address (-1 when none does), so the search is made before the record is
    // read, which it reads nothing of.
    Lexie* lexie = v.lexieUsager;
    DemandeLecture demande = v.demande;
    demande.noLexie = lexie != nullptr ? lexie->DonneNoLexie() : NoLexieEntree(v.adresse);
    Mot* remplacee = nullptr;
    if (LectureDejaVue(demande, v.forceDiagnostic || (v.octetK & 0x10) != 0, &remplacee) == 1) return false;

    // 2. The lexeme: a personal verb's record comes made; a lexicon verb's
    // is read from its entry.
    if (lexie == nullptr) {
        auto* verbe = new (monTasCourant) LexieVerbe();
        if (!verbe->InitialiseVerbe(this, v.adresse, v.position, v.passeValeurs ? v.valeurE : 0, v.forme,
                                    static_cast<int>(v.forme != nullptr ? std::strlen(v.forme) : 0), v.octetK, '-'))
            return false;
        if (v.passeValeurs) verbe->MetsValeurVerbe(v.valeurA);
        lexie = verbe;
    }

    // 3. The reading. Its forms are the text it covers, folded as the form
    // under analysis; a corrected reading takes the form the verb makes (its
    // stem and ending), so that it never passes for the text as written.
    // An ending the model makes only otherwise («entrrez» for «entrerez»):
    // in a sentence an ill-formed form, read as the model's.
    const bool fautive = v.forceDiagnostic && v.forme != nullptr && phrase;
    const bool corrigee = (v.demande.nbCorrections > 0 || fautive) && v.forme != nullptr;
    const int32_t longueurForme = corrigee ? static_cast<int32_t>(std::strlen(v.forme)) : longueur;
    if (longueurForme >= kTailleForme) return false;
    char texte[kTailleForme];
    char minuscules[kTailleForme];
    std::memcpy(texte, corrigee ? v.forme : v.debut, static_cast<std::size_t>(longueurForme));
    texte[longueurForme] = 0;
    ::DonneCasse(texte, minuscules, longueurForme);
    minuscules[longueurForme] = 0;
    int32_t premier = v.noJeton;
    int32_t fin = DonneFinLecture(v.noJeton, longueur);
    if (v.etendueDebut != nullptr && v.etendueFin != nullptr && v.etendueFin >= v.etendueDebut) {
        premier = DonneNoJeton(v.etendueDebut, v.etendueFin);
        if (premier < 0) return false;
        fin = DonneFinLecture(premier, static_cast<int32_t>(v.etendueFin - v.etendueDebut));
    }
    auto* mot = new (monTasCourant) Mot_Verbe();
    mot->Initialise(premier, fin, minuscules, minuscules, longueurForme, v.demande.nbCorrections, lexie);
    if ((v.drapeauxW & 0x1000) != 0) mot->MetsVarianteAttendueTraditionnelle();
    if ((v.drapeauxW & 0x40) != 0) mot->MetsVarianteAttendueRectifiee();

    // 4. The infinitive.
    // Asked only where it is used (step 11): it depends on the lexeme alone,
    // which nothing below changes.
    // (Cleared when asked: a few readings of a thousand ask it.)
    char infinitif[Mot::kTailleTamponTexte];
    const char* i = nullptr;
    const auto enEr = [&] {
        std::memset(infinitif, 0, sizeof infinitif);
        i = mot->DonneInfinitif(infinitif);
        const int32_t li = i != nullptr ? static_cast<int32_t>(std::strlen(i)) : 0;
        return li > 2 && FinitPar(i, li, "er");
    };

    // 5. A verb of trait 1293 is read only in the analysis of a form alone.
    if (etat != 1 && mot->ATrait(1293)) return false;

    // 6. An ill-formed form: its weight now, its explanation once the
    // reading is filed.
    const bool malFormee = fautive || (mot->DonneIndicateursFormeFautive() & 0x10) != 0;
    if (malFormee) {
        mot->AppliquePourcentagePoids(95);
        if ((mot->DonneIndicateursFormeFautive() & 0x10) != 0) mot->AppliquePourcentagePoids(75);
    }

    Morpho m{v.modes, v.temps, v.personnes, v.genre, v.nombre};
    bool marque = (v.drapeauxW & 1) != 0;
    bool inverse = false;
    const char* ecrit = v.debut;

    // 7. An imperative read from a present: «aimes» before «-en», the
    // imperatives of «avoir», «être» and «vouloir» in the subjunctive.
    if ((m.temps & kPresent) != 0 && (m.personnes & 2) != 0 && (m.nombre & 1) != 0) {
        if ((m.modes & kIndicatif) != 0 && (FinitPar(ecrit, longueur, "es") || FinitPar(ecrit, longueur, "as")) &&
            !mot->EstLexie(lexie::etre) && !mot->EstLexie(lexie::avoir)) {
            m.modes |= kImperatif;
            marque = true;
        } else if ((m.modes & kSubjonctif) != 0 && (m.personnes & 1) == 0 &&
                   (mot->EstLexie(lexie::avoir) || mot->EstLexie(lexie::savoir) || mot->EstLexie(lexie::vouloir))) {
            m.modes |= kImperatif;
            marque = true;
        }
    }

    // 8. The inverted subject after the verb.
    // The present indicative before its inverted subject is read as that
    // alone (no participle).
    bool indicatifSeul = false;
    const int32_t j = mot->DonneFin();
    if (etat != 1 && etat != 2 && phrase && j >= 0 && j < monNbJetons && maCellule->mesJetons[j].EstPartieInversee()) {
        mot->MetsEtatBit2(true);
        const int32_t e =
            std::min<int32_t>(maCellule->mesJetons[j].EstPartieInverseeSeule() ? j + 1 : j + 2, monNbJetons);
        mot->MetsFin(e);
        uint8_t a = 0;
        uint8_t b = 0;
        DonneCodesForme(e - 1, a, b);
        mot->MetsCodesForme(a, b);
        const JetonPhrase& dernier = maCellule->mesJetons[e - 1];
        if (dernier.debutCopie > 0) {
            const char avant = monInfo.maChaineDebutOrig[dernier.debutCopie - 1];
            if (avant != '-') SignaleTraitDUnion(mot, avant);
        }
        MarqueJetonsSautes(mot->DonneDebut(), e - 1);
        const bool troisiemeSingulier = (m.personnes & 4) != 0 && (m.nombre & 1) != 0 && (m.modes & kIndicatif) != 0;
        if (troisiemeSingulier && (m.temps & kPresent) != 0) {
            m.personnes = 4;
            m.modes = kIndicatif;
            indicatifSeul = true;
        } else if (!(troisiemeSingulier && (m.temps & (kFutur | kPasseSimple)) != 0)) {
            m.personnes = 4;
            if (!((m.modes & kSubjonctif) != 0 && (m.temps & kPresent) != 0 &&
                  CommencePar(minuscules, longueurForme, "puiss")))
                m.modes = static_cast<uint8_t>(m.modes & ~kImperatif);
        }
        inverse = true;
    }

    // 9. A past participle, and the other readings of its form.
    const uint8_t gp = v.genreParticipe;
    const uint8_t np = v.nombreParticipe;
    if (!indicatifSeul && (m.modes & kModeParticipe) != 0) {
        mot->MetsMorphoVerbe(kModeParticipe, 0, 0, gp, np);
        if (etat != 1) {
            if (m.modes != kModeParticipe) {
                mot->MetsMarqueL(true);
                if (Mot* copie = mot->Duplique(monTasCourant)) {
                    copie->MetsMorphoVerbe(static_cast<uint8_t>(m.modes & ~kModeParticipe), m.temps, m.personnes,
                                           m.genre, m.nombre);
                    copie->MetsCategorie(kVerbe);
                    copie->MetsEtatBit2(marque || inverse);
                    FiltreLecture(copie);
                }
            } else if (longueur > 0 && static_cast<unsigned char>(ecrit[longueur - 1]) == kEAigu &&
                       !mot->EstLexie(lexie::etre) && !mot->EstLexie(lexie::aller)) {
                if (v.arretSurE) return false;
                // The first person before an inverted «je» («aimé-je»).
                if (Mot* copie = mot->Duplique(monTasCourant)) {
                    copie->MetsMorphoVerbe(1, 1, 1, 0, 1);
                    copie->MetsCategorie(kVerbe);
                    copie->MetsEtatBit2(true);
                    copie->MetsVarianteAttendueTraditionnelle();
                    FiltreLecture(copie);
                }
            }
        }
        if (!(gp == 1 && np == 1) && mot->AParticipeInvariable(etat == 1)) {
            mot->MarqueFormeCorrigee(false);
        } else if (etat != 1 && mot->ExclutTrait2659EtLexie104()) {
            if (Mot* copie = mot->Duplique(monTasCourant)) {
                copie->MetsCategorie(kParticipeAdjectif);
                FiltreLecture(copie);
            }
        }
    } else if (etat == 1) {
        // 11.3 The plain case.
        mot->MetsMorphoVerbe(m.modes, m.temps, m.personnes, m.genre, m.nombre);
        mot->MetsEtatBit2(marque || inverse);
    } else {
        // 10.
        const int32_t r = mot->DonneClasseLexie(true);
        if (r > 29 && marque && (mot->AMarqueForme1() || ((v.drapeauxW & 0x1000) != 0 && mot->ATrait(1273)))) {
            char participe[Mot::kTailleTamponTexte] = {};
            int32_t n = 0;
            mot->DonneFormeConjuguee(participe, &n, kModeParticipe, 0, 0, gp, np, -1, mot->DonneVarianteDemandee());
            const char* forme = mot->DonneForme();
            if (n > 0 && (forme == nullptr || std::strcmp(participe, forme) != 0)) {
                if (Mot* copie = mot->Duplique(monTasCourant)) {
                    copie->MetsMorphoVerbe(kModeParticipe, 0, 0, 1, 1);
                    copie->MetsPoids(96);
                    if (FiltreLecture(copie)) copie->MarqueFormeCorrigee(false);
                }
            }
            mot->MetsMorphoVerbe(m.modes, m.temps, m.personnes, m.genre, m.nombre);
            mot->MetsEtatBit2(true);
        } else if (mot->DonneEcart() == 0 && (m.modes & kIndicatif) != 0 && (m.temps & kPresent) != 0 &&
                   m.personnes == 4 && m.nombre == 2 && enEr()) {
            // 11. The present participle written like the third person
            // plural («négligent» for «négligeant»).
            char participe[Mot::kTailleTamponTexte] = {};
            int32_t n = 0;
            mot->DonneFormeConjuguee(participe, &n, kParticipePresent, 0, 0, 1, 1, -1, mot->DonneVarianteDemandee());
            if (Mot* copie = mot->Duplique(monTasCourant)) {
                copie->MetsRang(2);
                copie->MetsMorphoVerbe(kParticipePresent, 0, 0, 1, 1);
                typContexte c;
                c.AjouteTexte("Le participe présent du verbe \vG"_mr);
                c.AjouteTexte(i != nullptr ? i : "");
                c.AjouteTexte("\vg s’écrit \vG"_mr);
                c.AjouteTexte(participe);
                c.AjouteTexte("\vg");
                copie->SignaleDetectionListe0(22, 2, 49, &c, 135, 1, 0);
                if (FiltreLecture(copie)) {
                    copie->MarqueFormeCorrigee(false);
                    copie->AppliquePourcentagePoids(50);
                }
            }
            mot->MetsMorphoVerbe(m.modes, m.temps, 4, m.genre, 2);
            mot->MetsEtatBit2(marque || inverse);
        } else {
            // 11.3 The plain case.
            mot->MetsMorphoVerbe(m.modes, m.temps, m.personnes, m.genre, m.nombre);
            mot->MetsEtatBit2(marque || inverse);
        }
    }

    // 12. and 13.
    if (!FiltreLecture(mot)) return false;
    if (fautive) {
        // The reading holds the form the model makes, which its memorised
        // form repeats: the message names the text as written itself, and
        // proposes the reading's form.
        char ecrit[kTailleForme];
        std::memcpy(ecrit, v.debut, static_cast<std::size_t>(longueur));
        ecrit[longueur] = 0;
        mot->MarqueFormeCorrigee(true);
        SignaleTerminaisonFautive(*this, mot, ecrit);
    } else if (malFormee) {
        SignaleFormeFautive(mot, 0);
    }
    if (remplacee != nullptr) remplacee->MetsEtatElimination(1);
    return true;
}
