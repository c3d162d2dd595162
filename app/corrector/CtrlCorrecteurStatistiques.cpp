// The statistics of the corrector's text: the repetition thread started
// once the whole text is shown, the recomputation after a settings change,
// the status line and the records of the statistics panels.

#include <cmath>
#include <cstdio>
#include <string>
#include <thread>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/FilStatsRepetitions.h"
#include "app/corrector/IAppliCorrecteur.h"
#include "app/corrector/IFenCorrecteur.h"
#include "app/corrector/ReceveurStatsRepetitions.h"
#include "app/corrector/sRepetitionsMot.h"
#include "base/containers/IterListe.h"
#include "base/containers/ListeD.h"
#include "dictionaries/EtymologieMots.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/parse/DescriptionsPrismes.h"
#include "engine/parse/TableInfoPrismes.h"
#include "settings/Appli.h"

namespace {

constexpr std::uint16_t kPrismeErreurs = 72;
constexpr std::uint16_t kDernierPrismeErreur = 126;
constexpr std::uint16_t kPrismeAlertes = 127;
constexpr std::uint16_t kDernierPrismeAlerte = 162;
constexpr std::uint16_t kPrismeStyle = 171;
constexpr std::uint16_t kPrismeRepetitions = sStats::kPrismeRepetitions;
constexpr std::uint16_t kPrismeCitations = CtrlCorr::kPrismeCitations;
// The no-break space of the status line's texts (U+00A0 in UTF-8).
constexpr const char* kEspaceInsecable = "\xC2\xA0";

int Niveau(int p)
{
    const InfoPrisme* info = DonneInfoPrisme(p);
    return info != nullptr ? info->niveau : 0;
}

UniChaine Texte(const std::string& s)
{
    return UniChaine(s.c_str(), UniChaine::kCodageUTF8);
}

// "n" and a noun, plural past 1, the two joined by `espace`.
std::string Nombre(std::int32_t n, const char* nom, const char* espace = " ")
{
    std::string s = std::to_string(n) + espace + nom;
    if (n > 1) s += "s";
    return s;
}

// A single-precision value with one decimal and a decimal comma.
std::string Decimal(float valeur)
{
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.1f", static_cast<double>(valeur));
    std::string s(tampon);
    if (const auto point = s.find('.'); point != std::string::npos) s[point] = ',';
    return s;
}

float Moyenne(std::int32_t a, std::int32_t b)
{
    return b > 0 ? static_cast<float>(a) / static_cast<float>(b) : 0.0f;
}

// The counts of a prism's row: the alert counts for an alert class, the
// three error counts for an error class.
sStatsPanneaux::sLigneRepartition Ligne(const sStats& stats, std::uint16_t p)
{
    sStatsPanneaux::sLigneRepartition ligne;
    const InfoPrisme* info = DonneInfoPrisme(p);
    ligne.libelle = Texte(info != nullptr && info->libelle != nullptr ? info->libelle : "");
    ligne.description = Texte(DonneDescriptionDuPrisme(p));
    ligne.prisme = p;
    if (p >= kPrismeAlertes && p <= kDernierPrismeAlerte) {
        ligne.alertes = stats.tabAlertes[p - kPrismeAlertes];
    } else if (p >= kPrismeErreurs && p <= kDernierPrismeErreur) {
        ligne.mineures = stats.tabErreursMineures[p - kPrismeErreurs];
        ligne.majeures = stats.tabErreursMajeures[p - kPrismeErreurs];
        ligne.corrigees = stats.tabErreursCorrigees[p - kPrismeErreurs];
    }
    return ligne;
}

// A class the text does not count has no bar: a text without alert shows
// an empty distribution of the alerts.
void AjouteLigneComptee(std::vector<sStatsPanneaux::sLigneRepartition>& lignes, sStatsPanneaux::sLigneRepartition ligne)
{
    if (ligne.alertes == 0 && ligne.mineures == 0 && ligne.majeures == 0 && ligne.corrigees == 0) return;
    lignes.push_back(std::move(ligne));
}

}  // namespace

// ---- The statistics of one sentence

void CtrlCorrecteur::CompteStatistiquesPhrase(Affichage* affichage, const IterListe& curseur, bool tout, sStats& stats)
{
    stats.Vide();
    if (affichage == nullptr) return;
    // The sentence is about to change: the thread must not read it
    // meanwhile.
    SuspendsStatsRepetitions();
    affichage->CompteStatistiquesPhrase(stats, curseur, tout);
}

void CtrlCorrecteur::AjouteStatistiquesAffichage(Affichage* affichage)
{
    if (affichage == nullptr || mesAffichages == nullptr) return;
    IterListe curseur(mesAffichages, false);
    void* v = nullptr;
    if (!curseur.Precedent(&v) || v != affichage) return;
    sStats avant;
    sStats apres;
    affichage->CompteStatistiquesPhrase(apres, curseur, true);
    CtrlCorr::AjouteDifferenceStatistiques(avant, apres, false);
}

void CtrlCorrecteur::AjouteDifferenceStatistiques(const sStats& avant, const sStats& apres, bool drapeau)
{
    CtrlCorr::AjouteDifferenceStatistiques(avant, apres, drapeau);
    if (drapeau) RafraichisStatistiques();
    if (jeDoisRelancerStats) {
        jeDoisRelancerStats = false;
        LanceStatsRepetitions();
    }
}

void CtrlCorrecteur::FinAnalyse(bool drapeau)
{
    if (drapeau) ++monNbFinsAnalyse;
    RafraichisStatistiques();
    LanceStatsRepetitions();
    if (maFenetre != nullptr) {
        GardeFenetre garde(*this);
        maFenetre->OteTexteEnAttente();
        maFenetre->MetsImpressionActive(true);
        if (jePeuxRafraichirFenetre) maFenetre->RafraichisToi();
    }
    if (Appli* appli = Appli::DonneInstance(); appli != nullptr) appli->ChoisisCorrecteurCourant();
}

// ---- The repetition thread

void CtrlCorrecteur::ArreteStatsRepetitions()
{
    if (monFilStats == nullptr) return;
    monFilStats->Arrete();
    monFilStats->AttendsFin();
    delete monFilStats;
    monFilStats = nullptr;
}

void CtrlCorrecteur::SuspendsStatsRepetitions()
{
    if (monFilStats == nullptr || std::this_thread::get_id() != monFilPrincipal) return;
    ArreteStatsRepetitions();
    jeDoisRelancerStats = true;
}

void CtrlCorrecteur::LanceStatsRepetitions()
{
    ArreteStatsRepetitions();
    jeDoisRelancerStats = false;
    if (mesAffichages == nullptr) return;
    // Made on the main thread, where its callback is to run.
    if (monReceveurStats == nullptr) monReceveurStats = new ReceveurStatsRepetitions(this);
    monFilStats = new FilStatsRepetitions(this, monReceveurStats);
    if (monFilStats->Demarre(0) != 0) {
        // No thread: the repetitions stay uncounted.
        delete monFilStats;
        monFilStats = nullptr;
    }
}

void CtrlCorrecteur::RecoisStatsRepetitions()
{
    // A post of a thread stopped or replaced since is stale.
    if (monFilStats == nullptr || !monFilStats->APoste()) return;
    ArreteStatsRepetitions();
    const std::uint16_t prisme = DonnePrismeCourant();
    if (EstSousPrisme(prisme, kPrismeStyle) && maFenetre != nullptr) {
        const int niveau = ourNiveauRafraichissement++;
        if (jePeuxRafraichirFenetre && niveau == 0) {
            GardeFenetre garde(*this);
            maFenetre->RafraichirAffichage();
        }
        --ourNiveauRafraichissement;
    }
    if (prisme == kPrismeRepetitions) ResouligneTout(nullptr, nullptr);
}

void CtrlCorrecteur::RecalculeStatistiques(bool relance)
{
    ArreteStatsRepetitions();
    const std::int32_t citations = mesStats.tabOccurPrisme[kPrismeCitations];
    const std::int32_t repetitions = mesStats.tabOccurPrisme[kPrismeRepetitions];
    mesStats.VideDetections();
    for (std::int32_t i = 0; i < citations; ++i) CompteDetection(mesStats, kPrismeCitations);
    if (mesAffichages != nullptr) {
        IterListe curseur(mesAffichages);
        void* v = nullptr;
        while (curseur.Suivant(&v) && v != nullptr)
            static_cast<Affichage*>(v)->CompteInspections(mesStats, curseur, true, false);
    }
    if (relance) {
        LanceStatsRepetitions();
    } else {
        mesStats.tabOccurPrisme[kPrismeRepetitions] = 0;
        for (std::int32_t i = 0; i < repetitions; ++i) CompteDetection(mesStats, kPrismeRepetitions);
    }
}

void CtrlCorrecteur::SouligneRepetitionsCourant()
{
    if (!EnSurlignage(kPrismeRepetitions) || !jAiUneDetectionCourante || monCurseurAffichage == nullptr) return;
    Affichage* a = DonneAffichageCourant();
    if (a == nullptr) return;
    sRepetitionsMot mot;
    mot.monJeton = monJetonCourant;
    a->ChercheRepetitions(Affichage::kModeCompte, *monCurseurAffichage, nullptr, nullptr, &mot);
    for (const sRepetitionsMot::sOccurrence& o : mot.mesOccurrences) {
        Affichage* sa = o.monAffichage;
        if (sa == nullptr) continue;
        if (monAffichageSurligneDebut == nullptr || sa->maPosition < monAffichageSurligneDebut->maPosition)
            monAffichageSurligneDebut = sa;
        if (monAffichageSurligneFin == nullptr || sa->maPosition > monAffichageSurligneFin->maPosition)
            monAffichageSurligneFin = sa;
        sa->AjoutePlageJetons(Affichage::kModeMontre, o.monPremierJeton, o.monDernierJeton, nullptr, nullptr,
                              kPrismeRepetitions, true);
    }
    if (maFenetre == nullptr) return;
    GardeFenetre garde(*this);
    maFenetre->RafraichisListeDetections();
}

// ---- The status line

void CtrlCorrecteur::DonneStatsLocales(std::array<UniChaine, 5>& textes) const
{
    for (UniChaine& t : textes) t = UniChaine();
    if (monNbPhrases <= 0) return;
    std::string phrases;
    if (monNbPhrasesAffichees != monNbPhrases) phrases = std::to_string(monNbPhrasesAffichees) + "/";
    phrases += Nombre(monNbPhrases, "phrase", kEspaceInsecable);
    textes[0] = Texte(phrases);
    textes[1] = Texte(Nombre(mesStats.nbMots, "mot", kEspaceInsecable));
    textes[2] = Texte(Nombre(mesStats.nbErreursNC, "erreur", kEspaceInsecable));
    textes[3] = Texte(Nombre(mesStats.nbAlertes, "alerte", kEspaceInsecable));
    textes[4] = Texte(Nombre(mesStats.nbAmbig, "ambigüité", kEspaceInsecable));
}

void CtrlCorrecteur::AfficheStatistiques(bool rafraichis)
{
    if (maFenetre == nullptr) return;
    std::array<UniChaine, 5> textes;
    DonneStatsLocales(textes);
    const bool avant = jePeuxRafraichirFenetre;
    if (avant) jePeuxRafraichirFenetre = rafraichis;
    {
        GardeFenetre garde(*this);
        maFenetre->AfficheStatsLocales(textes);
    }
    jePeuxRafraichirFenetre = avant;
}

void CtrlCorrecteur::RafraichisStatistiques()
{
    if (maFenetre == nullptr) return;
    AfficheStatistiques(true);
    const int niveau = ourNiveauRafraichissement++;
    if (jePeuxRafraichirFenetre && niveau == 0) {
        GardeFenetre garde(*this);
        maFenetre->RafraichirAffichage();
    }
    --ourNiveauRafraichissement;
    GardeFenetre garde(*this);
    maFenetre->RafraichisListeDetections();
}

// ---- The panels

void CtrlCorrecteur::DonneStatsTailles(sStatsPanneaux::sTailles& t) const
{
    const sStats& s = mesStats;
    const std::int32_t phrases = mesAffichages != nullptr ? static_cast<std::int32_t>(mesAffichages->Grandeur) : 0;
    t.nbParag = s.nbParag;
    t.nbPhrases = phrases;
    t.nbMots = s.nbMots;
    t.nbCarSansEsp = s.nbCarSansEsp;
    t.nbCarac = s.nbCarac;
    const auto nom = [](std::int32_t n, const char* singulier, const char* pluriel) {
        return Texte(n > 1 ? pluriel : singulier);
    };
    t.noms[0] = nom(s.nbParag, "paragraphe", "paragraphes");
    t.noms[1] = nom(phrases, "phrase", "phrases");
    t.noms[2] = nom(s.nbMots, "mot", "mots");
    t.noms[3] = nom(s.nbCarSansEsp, "caractère (sans espaces)", "caractères (sans espaces)");
    t.noms[4] = nom(s.nbCarac, "caractère (avec espaces)", "caractères (avec espaces)");
    const float moyennes[3] = {Moyenne(phrases, s.nbParag), Moyenne(s.nbMots, phrases),
                               Moyenne(s.nbCarSansEsp, s.nbMots)};
    static constexpr const char* kUnites[3][2] = {{"phrase par paragraphe", "phrases par paragraphe"},
                                                  {"mot par phrase", "mots par phrase"},
                                                  {"caractère par mot", "caractères par mot"}};
    for (int i = 0; i < 3; ++i) {
        t.moyennes[i] = Texte(Decimal(moyennes[i]));
        t.unites[i] = Texte(kUnites[i][moyennes[i] >= 2.0f ? 1 : 0]);
    }
}

void CtrlCorrecteur::DonneStatsPerformances(sStatsPanneaux::sPerformances& p) const
{
    const std::int32_t e = mesStats.nbErreurs;
    const std::int32_t m = mesStats.nbMots;
    const std::int32_t phrases = mesAffichages != nullptr ? static_cast<std::int32_t>(mesAffichages->Grandeur) : 0;
    for (UniChaine& t : p.textes) t = UniChaine();
    if (e <= 0 || m <= 0 || phrases <= 0) {
        p.textes[0] = Texte("Aucune erreur");
        p.score = 1.0;
    } else {
        p.textes[0] = Texte(Nombre(e, "erreur") + "/" + std::to_string(m) + " mot" + (m > 1 ? "s" : "") + " :");
        p.textes[2] =
            Texte(Nombre(e, "erreur") + "/" + std::to_string(phrases) + " phrase" + (phrases > 1 ? "s" : "") + " :");
        const auto pour100 = static_cast<std::int16_t>(static_cast<std::int64_t>(e) * 100 / m);
        p.textes[1] = Texte(Nombre(pour100, "erreur") + " par 100 mots");
        const float parPhrase = static_cast<float>(e) / static_cast<float>(phrases);
        p.textes[3] = Texte(Decimal(parPhrase) + " erreur" + (parPhrase >= 2.0f ? "s" : "") + " par phrase");
        const double x = static_cast<double>(e) * 100.0 / static_cast<double>(m);
        if (x > 0.1 || std::isnan(x)) {
            double score = 1.0 / x + std::pow(x, -0.3) - 0.2;
            if (!(score > 0.0)) score = 0.0;
            if (score > 1.0) score = 1.0;
            p.score = score;
        } else {
            p.score = 1.0;
        }
    }
    auto niveau = static_cast<std::int32_t>(std::ceil(5.0 * p.score - 0.3));
    if (niveau <= 0) niveau = 1;
    if (niveau > 5) niveau = 5;
    p.niveau = static_cast<std::int16_t>(niveau);
}

void CtrlCorrecteur::DonneRepartitionPrincipale(std::uint16_t prisme,
                                                std::vector<sStatsPanneaux::sLigneRepartition>& lignes) const
{
    int premier = 0;
    int dernier = -1;
    if (prisme >= kPrismeErreurs && prisme <= kDernierPrismeErreur) {
        premier = kPrismeErreurs + 1;
        dernier = kDernierPrismeErreur;
    } else if (prisme >= kPrismeAlertes && prisme <= kDernierPrismeAlerte) {
        premier = kPrismeAlertes + 1;
        dernier = kDernierPrismeAlerte;
    }
    for (int p = premier; p <= dernier; ++p)
        if (Niveau(p) == 3) AjouteLigneComptee(lignes, Ligne(mesStats, static_cast<std::uint16_t>(p)));
}

void CtrlCorrecteur::DonneRepartitionSecondaire(std::uint16_t prisme,
                                                std::vector<sStatsPanneaux::sLigneRepartition>& lignes) const
{
    if (prisme < kPrismeErreurs || prisme > kDernierPrismeAlerte) return;
    std::uint16_t classe = prisme;
    if (Niveau(classe) == 4) classe = DonnePrismeParent(classe);
    if (Niveau(classe) != 3) return;
    for (int p = classe + 1; p < kNbPrismes && Niveau(p) == 4; ++p)
        AjouteLigneComptee(lignes, Ligne(mesStats, static_cast<std::uint16_t>(p)));
}

void CtrlCorrecteur::DonneMotsRecurrents(std::vector<sStatsPanneaux::sLigneMot>& lignes)
{
    std::vector<std::pair<sNoMotCateg, unsigned int>> entrees;
    mesStats.freqMots.PourChaqueElement([&](const sNoMotCateg& cle, unsigned int n) {
        if (n > 0) entrees.emplace_back(cle, n);
    });
    for (const auto& [cle, n] : entrees) {
        const InterfaceAnalexAbs::MotResultat* resultat = nullptr;
        if (!maTableResultats.Contient(cle, &resultat) || resultat == nullptr) {
            UniChaine graphie;
            maTableGraphies.Contient(cle.noMot, &graphie);
            const std::string texte = graphie.PreteCString(UniChaine::kCodageMacRoman);
            InterfaceAnalexAbs::MotResultat* nouveau = nullptr;
            if (monInterfaceAnalex != nullptr) {
                nouveau = monInterfaceAnalex->CreeMotResultatTexte(cle.noMot, texte.c_str(),
                                                                   static_cast<int>(texte.size()), cle.noSecond);
            } else {
                nouveau = new InterfaceAnalexAbs::MotResultat;
                nouveau->noMot = cle.noMot;
                nouveau->noCateg = cle.noSecond;
                texte.copy(nouveau->mot, InterfaceAnalexAbs::MotResultat::kTailleTexte - 1);
            }
            maTableResultats.Mets(cle, nouveau);
            resultat = nouveau;
        }
        lignes.push_back(sStatsPanneaux::sLigneMot{resultat, n, cle});
    }
}

void CtrlCorrecteur::DonneStatsEtymologie(sStatsPanneaux::sEtymologie& etymologie, std::uint8_t origine)
{
    etymologie.parOrigine.clear();
    etymologie.parLangue.clear();
    mesStats.freqEtymo.PourChaqueElement([&](const diacro::InfoLangueIndex& cle, unsigned int n) {
        if (n == 0) return;
        etymologie.parOrigine[cle.premier] += n;
        if (origine != 0 && cle.premier != origine) return;
        auto it = etymologie.parLangue.find(cle.second);
        if (it != etymologie.parLangue.end()) {
            it->second.nombre += n;
            return;
        }
        UniChaine nom;
        if (!mesNomsLangues.Contient(cle.second, &nom)) {
            std::string s = EtymologieMots::Donne().DonneNomLangue(cle.second);
            if (s.rfind("un ", 0) == 0)
                s.erase(0, 3);
            else if (s.rfind("une ", 0) == 0)
                s.erase(0, 4);
            nom = Texte(s);
            mesNomsLangues.Mets(cle.second, nom);
        }
        etymologie.parLangue[cle.second] = sStatsPanneaux::sLangue{nom, n};
    });
}

namespace {

void RempliTarte(const CtrlCorrecteur::sLignesStats& lignes, sStatsTarte& tarte)
{
    tarte = sStatsTarte{};
    tarte.total = static_cast<std::int32_t>(lignes.total);
    tarte.nbIncluses = lignes.nombre;
    for (const CtrlCorrecteur::sLigneStats& l : lignes.lignes) {
        if (tarte.nbPointes >= sStatsTarte::kNbPointesMax) break;
        sStatsTarte::sPointe& p = tarte.pointes[tarte.nbPointes++];
        p.valeur = static_cast<std::int32_t>(l.occurrences);
        p.nom = l.texte;
        p.noPrisme = l.prisme;
    }
}

}  // namespace

void CtrlCorrecteur::DonneStatsCategories(sStatsTarte& tarte, bool tout) const
{
    sLignesStats lignes;
    DonneLignesCategories(lignes, tout);
    RempliTarte(lignes, tarte);
}

void CtrlCorrecteur::DonneStatsTemps(sStatsTarte& tarte) const
{
    sLignesStats lignes;
    DonneLignesTemps(lignes);
    RempliTarte(lignes, tarte);
}

// ---- The performance level

const char* CtrlCorrecteur::DonneMotNiveau(std::int16_t niveau)
{
    static constexpr const char* kMots[] = {"Novice", "Eubage", "Ovate", "Maitre", "Quorel"};
    return niveau >= 1 && niveau <= 5 ? kMots[niveau - 1] : "";
}

void CtrlCorrecteur::OuvreNiveau(std::int16_t niveau)
{
    const char* mot = DonneMotNiveau(niveau);
    if (*mot == '\0') return;
    IAppliCorrecteur* appli = IAppliCorrecteur::DonneInstance();
    if (appli == nullptr || !PrepareTexteurPourOutils(*appli)) return;
    appli->OuvreDictionnairesSurMot(1, Texte(mot), monTexteur, nullptr, 0, 0);
}
