// The visual dictionary's data, absolute figures and one ratio: a slot probe
// of a section (goal: at most 100 ns); deciphering a block of 256 KB (goal:
// at most 3 ms) beside OpenSSL's EVP_DecryptUpdate of the same bytes with
// the key already made (goal: at most 1.2 times, the derivation's cost);
// building the data object over a written set (goal: at most 10 ms); the
// leader lines of a plate of 150 labels (goal: at most 1 ms); the plate
// view drawing a plate of 150 labels in labelled mode into the recording
// context (goal: at most 3 ms); decoding a
// 3 s mono pronunciation through the player's memory callbacks and its
// render callback (goal: at most 10 ms) beside libvorbisfile's ov_fopen and
// ov_read_float of the same stream from a file (goal: at most 1.1 times).
// The visual dictionary's tab: its thumbnails page of 30 items laid out and
// drawn into the recording context (goal: at most 20 ms); the loading of
// one thumbnail item (goal: at most 1 ms); the export of a plate as a JPEG
// picture, the plate drawn, replayed by cairo and encoded (goal: at most
// 150 ms; measured only in a build with the toolkit).
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>

#include "dictionaries/DonneesPanorel.h"
#include "dictionaries/visual/ChiffrePanorel.h"
#include "dictionaries/visual/DonneesPanorelFormatElvorin.h"
#include "dictionaries/visual/LecteurOggMac.h"
#include "dictionaries/visual/window/EcranPanorel.h"
#include "dictionaries/visual/window/TabIllustrations.h"
#include "dictionaries/visual/window/VignetteCollectionItem.h"
#include "dictionaries/window/CtrlIllustrations.h"
#include "platform/ui/ContexteDessin.h"
#ifdef ELVORIN_BANC_AVEC_CAIRO
#include "platform/ui/gtk/DessinCairo.h"
#endif
#include "tests/dictionaries/visual/EcrivainPanorel.h"
#include "tests/dictionaries/visual/JeuPanorel.h"
#include "tests/dictionaries/visual/JeuSynthetique.h"
#include "tests/dictionaries/visual/TonOgg.h"

namespace {

using panorel::essai::Octets;

void BM_SondeCase(benchmark::State& etat)
{
    panorel::essai::Section<uint32_t> section;
    for (uint32_t k = 0; k < 1000; ++k) section.Ajoute(k * 37 + 5, panorel::essai::Champs().U32(k));
    Octets octets = section.Ecris();
    bdx::TamponMemoire tampon(reinterpret_cast<char*>(octets.data()), static_cast<long>(octets.size()));
    panorel::LecteurPanorel lecteur(tampon, octets.size());
    panorel::TableHacheFichier<uint32_t> table(lecteur, 0);
    uint32_t k = 0;
    for (auto _ : etat) {
        benchmark::DoNotOptimize(table.Contient(k * 37 + 5));
        k = (k + 1) % 1000;
    }
}
BENCHMARK(BM_SondeCase);

Octets Chiffre256K()
{
    Octets clair(256 * 1024);
    for (size_t i = 0; i < clair.size(); ++i) clair[i] = static_cast<uint8_t>(i * 13);
    return panorel::essai::ChiffreBloc(clair);
}

void BM_DechiffreBloc(benchmark::State& etat)
{
    const Octets chiffre = Chiffre256K();
    bdx::TamponMemoire bloc(chiffre.size() + 256);
    for (auto _ : etat) {
        bloc.Vide();
        bloc.Mets(chiffre.data(), static_cast<unsigned long>(chiffre.size()));
        panorel::DechiffreBloc(bloc);
        benchmark::DoNotOptimize(bloc.DonneDonnees());
    }
}
BENCHMARK(BM_DechiffreBloc)->Unit(benchmark::kMillisecond);

void BM_DechiffreOpenSSL(benchmark::State& etat)
{
    const Octets chiffre = Chiffre256K();
    unsigned char cle[16], vecteur[16];
    panorel::DonneCleBlocs(cle, vecteur);
    Octets clair(chiffre.size() + 32);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    for (auto _ : etat) {
        int n1 = 0, n2 = 0;
        EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, cle, vecteur);
        EVP_DecryptUpdate(ctx, clair.data(), &n1, chiffre.data(), static_cast<int>(chiffre.size()));
        EVP_DecryptFinal_ex(ctx, clair.data() + n1, &n2);
        benchmark::DoNotOptimize(clair.data());
    }
    EVP_CIPHER_CTX_free(ctx);
}
BENCHMARK(BM_DechiffreOpenSSL)->Unit(benchmark::kMillisecond);

void BM_ConstruitDonnees(benchmark::State& etat)
{
    panorel::essai::DossierPanorel dossier;
    const panorel::essai::EcrivainPanorel jeu = panorel::essai::JeuEssai();
    dossier.EcrisBase(jeu.Base());
    dossier.EcrisModule(jeu.Module());
    for (auto _ : etat) {
        panorel::DonneesPanorelFormatElvorin d(dossier.Sources());
        benchmark::DoNotOptimize(d.ModuleEstCharge());
    }
}
BENCHMARK(BM_ConstruitDonnees)->Unit(benchmark::kMillisecond);

// A plate of ten sub-images of fifteen labels. Drawn, each label also has
// its term, its point and a side, its sub-image a box, the plate an
// 800 x 530 JPEG.
panorel::essai::EcrivainPanorel Planche150(const panorel::IdEcran& ecran, bool dessinee)
{
    panorel::essai::EcrivainPanorel jeu;
    panorel::SousImages sous;
    for (uint32_t s = 0; s < 10; ++s) {
        std::vector<uint32_t> etiquettes;
        if (dessinee) {
            panorel::InfoIllus boite;
            boite.monRectangle.monX1 = 0.1 * s;
            boite.monRectangle.monY1 = 0.1;
            boite.monRectangle.monX2 = 0.1 * s + 0.1;
            boite.monRectangle.monY2 = 0.9;
            jeu.boites[100 + s] = boite;
        }
        for (uint32_t k = 0; k < 15; ++k) {
            const uint32_t n = 1 + s * 15 + k;
            etiquettes.push_back(n);
            if (!dessinee) {
                jeu.AjouteEtiquette(n, "Définition.", 0.1 * k, 0.2);
                continue;
            }
            jeu.AjouteTerme(n, "étiquette " + std::to_string(n), 0, ecran);
            jeu.AjouteEtiquette(n, "Définition de l'étiquette.", 0.9, 0.06 * k, k % 2 ? 1 : 3);
            jeu.points[n] = panorel::Coordonnee(0.5, 0.06 * k + 0.02);
        }
        sous.push_back(panorel::essai::Sous(100 + s, etiquettes));
    }
    jeu.AjouteVignette(ecran, 1, sous, {});
    jeu.ecrans.push_back(
        {ecran, {panorel::Ecran(), dessinee ? panorel::essai::DessineJPEG(800, 530, 200, 150, 90) : Octets()}});
    return jeu;
}

void BM_FiletsIllustrations(benchmark::State& etat)
{
    panorel::essai::DossierPanorel dossier;
    const panorel::IdEcran ecran(1, 0);
    const panorel::essai::EcrivainPanorel jeu = Planche150(ecran, false);
    dossier.EcrisBase(jeu.Base());
    dossier.EcrisModule(jeu.Module());
    panorel::DonneesPanorelFormatElvorin d(dossier.Sources());
    for (auto _ : etat) benchmark::DoNotOptimize(d.DonneFiletsIllustrations(ecran).size());
}
BENCHMARK(BM_FiletsIllustrations)->Unit(benchmark::kMicrosecond);

void BM_DessinePlanche(benchmark::State& etat)
{
    panorel::essai::DossierPanorel dossier;
    const panorel::IdEcran ecran(1, 0);
    const panorel::essai::EcrivainPanorel jeu = Planche150(ecran, true);
    dossier.EcrisBase(jeu.Base());
    dossier.EcrisModule(jeu.Module());
    const panorel::SourcesPanorel sources = dossier.Sources();
    panorel::InstalleFabriqueDonneesPanorel(
        [sources] { return std::make_unique<panorel::DonneesPanorelFormatElvorin>(sources); });
    panorel::LibereDonneesPanorel();
    EcranPanorel vue(plat::ui::Rect{0, 0, 800, 540});
    vue.afficherEcran(ecran, 0);
    plat::ui::ContexteDessin c;
    vue.DessineTout(c);
    if (vue.ToolTips().size() < 150) etat.SkipWithError("the plate's labels are not drawn");
    for (auto _ : etat) {
        c.Vide();
        vue.DessineTout(c);
        benchmark::DoNotOptimize(c.Liste().size());
    }
    panorel::InstalleFabriqueDonneesPanorel({});
    panorel::LibereDonneesPanorel();
}
BENCHMARK(BM_DessinePlanche)->Unit(benchmark::kMillisecond);

const Octets& Prononciation3s()
{
    static const Octets ogg = panorel::essai::EncodeTon(440, 1, 22050, 3.0);
    return ogg;
}

void BM_DecodeOggMemoire(benchmark::State& etat)
{
    const Octets& ogg = Prononciation3s();
    constexpr std::uint32_t kBloc = 512;
    std::vector<float> tampon(kBloc);
    float* tampons[] = {tampon.data()};
    std::uint64_t trames = 0;
    // The end-of-stream line of every pass goes nowhere.
    std::ostringstream messages;
    std::streambuf* avant = std::cerr.rdbuf(messages.rdbuf());
    for (auto _ : etat) {
        messages.str({});
        auto son = std::make_shared<bdx::TamponMemoire>(reinterpret_cast<char*>(const_cast<uint8_t*>(ogg.data())),
                                                        static_cast<long>(ogg.size()));
        LecteurOggMac lecteur(son);
        if (!lecteur.OuvreDecodeur()) etat.SkipWithError("no Ogg stream");
        while (!lecteur.DecodageFini()) {
            RenduSortieAudio(lecteur, kBloc, tampons, 1);
            trames += kBloc;
        }
        benchmark::DoNotOptimize(tampon.data());
        lecteur.FermeDecodeur();
    }
    std::cerr.rdbuf(avant);
    etat.counters["trames"] = benchmark::Counter(static_cast<double>(trames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DecodeOggMemoire)->Unit(benchmark::kMillisecond);

void BM_DecodeOggFichier(benchmark::State& etat)
{
    const Octets& ogg = Prononciation3s();
    const std::string chemin = (std::filesystem::temp_directory_path() / "elvorin-banc-prononciation.ogg").string();
    panorel::essai::DossierPanorel::Ecris(chemin, ogg);
    std::uint64_t trames = 0;
    for (auto _ : etat) {
        OggVorbis_File vf;
        if (ov_fopen(chemin.c_str(), &vf) != 0) etat.SkipWithError("ov_fopen");
        float** pcm = nullptr;
        for (long k; (k = ov_read_float(&vf, &pcm, 512, nullptr)) > 0;) {
            benchmark::DoNotOptimize(pcm[0][0]);
            trames += static_cast<std::uint64_t>(k);
        }
        ov_clear(&vf);
    }
    std::filesystem::remove(chemin);
    etat.counters["trames"] = benchmark::Counter(static_cast<double>(trames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DecodeOggFichier)->Unit(benchmark::kMillisecond);

// The thumbnails page of 30 items: the items made, laid out, loaded and
// drawn, as at the first display of a word.
// The visual dictionary's controller with its count set (no alert).
class CtrlIllustrationsBanc : public CtrlIllustrations {
public:
    explicit CtrlIllustrationsBanc(std::int32_t nb) : CtrlIllustrations(nullptr) { monNbResultats = nb; }
};

void BM_PageVignettes30(benchmark::State& etat)
{
    panorel::essai::DonneesSynthetiquesInstallees donnees;
    CtrlIllustrationsBanc ctrl(30);
    for (std::uint32_t i = 0; i < 30; ++i) ctrl.mesIllustrations.push_back(1001 + i % 8);
    // Tall enough for the 30 thumbnails at once (ten rows of three).
    TabIllustrations tab(plat::ui::Rect{0, 0, 679, 1900});
    std::size_t elements = 0;
    for (auto _ : etat) {
        tab.vignettes().setDonnees({});
        tab.afficheToi(&ctrl);
        plat::ui::ContexteDessin c;
        tab.view()->DessineTout(c);
        elements = c.Liste().size();
        benchmark::DoNotOptimize(elements);
    }
    etat.counters["vues"] = static_cast<double>(tab.vignettes().nbVignettes());
    etat.counters["elements"] = static_cast<double>(elements);
}
BENCHMARK(BM_PageVignettes30)->Unit(benchmark::kMillisecond);

void BM_ChargementVignette(benchmark::State& etat)
{
    panorel::essai::DonneesSynthetiquesInstallees donnees;
    std::uint32_t n = 0;
    for (auto _ : etat) {
        auto item = VignetteCollectionItem::initAvecTypIllustration(1001 + n++ % 8, nullptr);
        item->lazyLoading();
        benchmark::DoNotOptimize(item->menu());
    }
}
BENCHMARK(BM_ChargementVignette)->Unit(benchmark::kMicrosecond);

#ifdef ELVORIN_BANC_AVEC_CAIRO
void BM_ExportPlanche(benchmark::State& etat)
{
    panorel::essai::DonneesSynthetiquesInstallees donnees;
    TabIllustrations::MetsRenduPixels(plat::ui::gtk::RendPixelsRVB);
    CtrlIllustrationsBanc ctrl(2);
    ctrl.mesIllustrations = {1001, 1002};
    TabIllustrations tab;
    tab.afficheToi(&ctrl);
    tab.vignettes().setSelection(0);
    tab.afficherEcranAvecVignetteSelectionnee(true);
    std::size_t octets = 0;
    for (auto _ : etat) {
        std::string erreur;
        const std::string jpeg = tab.ImageExport(erreur);
        if (jpeg.empty()) etat.SkipWithError(erreur.c_str());
        octets = jpeg.size();
    }
    etat.counters["octets"] = static_cast<double>(octets);
    TabIllustrations::MetsRenduPixels({});
}
BENCHMARK(BM_ExportPlanche)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
