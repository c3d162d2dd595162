// The export of the plate shown as a JPEG picture: the plate view drawn at
// the export size, its display list turned into pixels by the toolkit's
// renderer, encoded through libjpeg and written whole under a temporary
// name before it takes the chosen name.

// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/shell/DAlerteTranslucide.h"
#include "dictionaries/visual/window/TabIllustrations.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/PanneauFichier.h"

namespace {

TabIllustrations::RenduPixels& Rendu()
{
    // The function-local static is the one renderer of the process; it stays empty until
    // MetsRenduPixels puts one in.
    static TabIllustrations::RenduPixels rendu;
    return rendu;
}

std::string& DernierDossier()
{
    // Empty until a first destination is chosen, then shared by every export of the process.
    static std::string dossier;
    return dossier;
}

struct ErreurJPEG {
    // This must stay the first member: libjpeg hands back only a pointer to it, and
    // SortieErreurJPEG casts that pointer to the whole struct to reach saut.
    jpeg_error_mgr mgr;
    std::jmp_buf saut;
};

void SortieErreurJPEG(j_common_ptr c)
{
    // An error_exit handler must not return to libjpeg, and the default one ends the process. The
    // jump lands in EncodeJPEG's setjmp branch, with the value 1.
    std::longjmp(reinterpret_cast<ErreurJPEG*>(c->err)->saut, 1);
}

// A file name of the title: no folder separator, not empty.
std::string NomDeFichier(std::string titre)
{
    // A title "Main / poignet" gives "Main - poignet.jpg". Testing single bytes cannot split an
    // accented letter, since UTF-8 multi-byte sequences hold no ASCII byte.
    for (char& c : titre)
        if (c == '/' || c == '\0') c = '-';
    if (titre.empty() || titre == "." || titre == "..") titre = "Planche";
    return titre + ".jpg";
}

}  // namespace

TabIllustrations::RenduPixels TabIllustrations::MetsRenduPixels(RenduPixels rendu)
{
    // After the swap the parameter holds the previous renderer, so the caller can put it back
    // later.
    std::swap(Rendu(), rendu);
    return rendu;
}

bool TabIllustrations::ExportEstPossible()
{
    return static_cast<bool>(Rendu());
}

std::string TabIllustrations::EncodeJPEG(const std::vector<unsigned char>& rvb, int largeur, int hauteur, int qualite)
{
    // The row loop below reads the buffer without further checks, so its size must match exactly:
    // 4 by 2 pixels need 24 bytes. The casts come before the product so that it is not computed in
    // int.
    if (largeur <= 0 || hauteur <= 0 || rvb.size() != static_cast<size_t>(largeur) * static_cast<size_t>(hauteur) * 3)
        return {};
    jpeg_compress_struct c{};
    ErreurJPEG erreur{};
    // jpeg_std_error fills the whole table, so error_exit is replaced after it, and both come
    // before jpeg_create_compress, which can already fail.
    c.err = jpeg_std_error(&erreur.mgr);
    erreur.mgr.error_exit = &SortieErreurJPEG;
    unsigned char* sortie = nullptr;
    unsigned long taille = 0;
    if (setjmp(erreur.saut) != 0) {
        jpeg_destroy_compress(&c);
        std::free(sortie);
        return {};
    }
    jpeg_create_compress(&c);
    jpeg_mem_dest(&c, &sortie, &taille);
    c.image_width = static_cast<JDIMENSION>(largeur);
    c.image_height = static_cast<JDIMENSION>(hauteur);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it is set before this call; they also reset the
    // quality, which is therefore set after.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, qualite, TRUE);
    jpeg_start_compress(&c, TRUE);
    const size_t pas = static_cast<size_t>(largeur) * 3;
    // jpeg_write_scanlines advances next_scanline itself. With a width of 4, pas is 12 and row 2
    // starts at byte 24.
    while (c.next_scanline < c.image_height) {
        JSAMPROW rangee = const_cast<unsigned char*>(rvb.data() + c.next_scanline * pas);
        jpeg_write_scanlines(&c, &rangee, 1);
    }
    // Finishing flushes the last bytes and settles sortie and taille, so the copy into the string
    // has to wait for it.
    jpeg_finish_compress(&c);
    std::string jpeg(reinterpret_cast<const char*>(sortie), taille);
    jpeg_destroy_compress(&c);
    std::free(sortie);
    return jpeg;
}

bool TabIllustrations::EcrisEnEntier(const std::string& chemin, const std::string& octets, std::string& erreur)
{
    const std::filesystem::path cible(chemin);
    // The temporary file lies in the target's own folder, so the rename stays within one
    // directory: "/a/p.jpg" is first written as "/a/.p.jpg." plus six characters.
    const std::filesystem::path dossier = cible.has_parent_path() ? cible.parent_path() : ".";
    std::string modele = (dossier / ("." + cible.filename().string() + ".XXXXXX")).string();
    // mkstemp replaces the X's in modele in place; chmod, rename and unlink below rely on that
    // final name.
    const int fd = mkstemp(modele.data());
    if (fd < 0) {
        erreur = "Le fichier provisoire ne peut pas être créé dans « " + dossier.string() + " » (" +
                 std::strerror(errno) + ").";
        return false;
    }
    size_t ecrits = 0;
    bool ok = true;
    // write may take only part of the bytes, so each turn resumes at ecrits. An interrupted call
    // is retried, and a result of 0 counts as failure, which keeps the loop from running forever.
    while (ok && ecrits < octets.size()) {
        const ssize_t n = write(fd, octets.data() + ecrits, octets.size() - ecrits);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) ecrits += static_cast<size_t>(n);
    }
    ok = ok && fsync(fd) == 0;
    const int erreurEcriture = errno;
    // close stands on the left so that the descriptor is released even when a write or the fsync
    // failed.
    ok = close(fd) == 0 && ok;
    if (!ok) {
        erreur = std::string("L'image ne peut pas être écrite (") + std::strerror(erreurEcriture) + ").";
        unlink(modele.c_str());
        return false;
    }
    // mkstemp creates the file readable by its owner alone; the picture is opened to other readers
    // before it takes its name.
    chmod(modele.c_str(), 0644);
    // Until this rename succeeds, a file already at chemin keeps its old content.
    if (std::rename(modele.c_str(), chemin.c_str()) != 0) {
        erreur =
            "L'image ne peut pas prendre le nom « " + cible.filename().string() + " » (" + std::strerror(errno) + ").";
        unlink(modele.c_str());
        return false;
    }
    return true;
}

std::string TabIllustrations::ImageExport(std::string& erreur)
{
    if (!Rendu()) {
        erreur = "L'image de la planche ne peut pas être faite : programme construit sans l'interface graphique.";
        return {};
    }
    // The plate drawn at the export size, its frame given back.
    const plat::ui::Rect cadre = monEcranPanorel->Cadre();
    monEcranPanorel->MetsCadre(plat::ui::Rect{cadre.x, cadre.y, kLargeurExport, kHauteurExport});
    plat::ui::ContexteDessin dessin;
    monEcranPanorel->Dessine(dessin, monEcranPanorel->Limites());
    // The frame goes back before the renderer runs, so the error returns below leave the view at
    // its screen size.
    monEcranPanorel->MetsCadre(cadre);
    std::vector<unsigned char> rvb;
    if (!Rendu()(dessin, kLargeurExport, kHauteurExport, rvb) ||
        rvb.size() != static_cast<size_t>(kLargeurExport) * kHauteurExport * 3) {
        erreur = "L'image de la planche n'a pas pu être dessinée.";
        return {};
    }
    std::string jpeg = EncodeJPEG(rvb, kLargeurExport, kHauteurExport, 100);
    if (jpeg.empty()) erreur = "L'image de la planche n'a pas pu être codée en JPEG.";
    return jpeg;
}

bool TabIllustrations::exporter()
{
    // A false return with this text still empty means that the export was unavailable or the user
    // cancelled; a failed export fills it.
    monErreurExport.clear();
    if (!estModeEcran() || !ExportEstPossible()) return false;
    plat::ui::PanneauFichier::Demande demande;
    demande.titre = "Exporter la planche";
    demande.dossier = DernierDossier();
    demande.nom = NomDeFichier(monTitreEcranTexte);
    demande.parent = view()->FenetreDeVue();
    const std::optional<std::string> chemin = plat::ui::PanneauFichier::LanceModal(demande);
    if (!chemin || chemin->empty()) return false;
    // Remembered before the picture is made, so the next panel opens in this folder even if the
    // export fails.
    DernierDossier() = std::filesystem::path(*chemin).parent_path().string();
    std::string erreur;
    const std::string jpeg = ImageExport(erreur);
    if (jpeg.empty() || !EcrisEnEntier(*chemin, jpeg, erreur)) {
        monErreurExport = erreur;
        DAlerteTranslucide::AlerteAvecTitre("La planche n'a pas été exportée.", erreur, "", view(), true);
        return false;
    }
    return true;
}
