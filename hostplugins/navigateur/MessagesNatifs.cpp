/*
 * Carries length-prefixed JSON between two file descriptors. Ecoute puts the input on the run
 * loop; each readiness makes Lis read once and give the bytes to the Decoupeur, which calls the
 * message callback for each whole object before Ajoute returns. End of input or a read error goes
 * through Termine, which takes the source off the loop and runs the end callback. Envoie works
 * apart from this, writing until the frame built by Trame is out or an error closes the sending
 * side.
 */
#include "hostplugins/navigateur/MessagesNatifs.h"

#include <errno.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform/foundation/JSON.h"
#include "platform/sys/Journal.h"

namespace navigateur {

namespace {

constexpr const char* kComposant = "elvorin-pair";
constexpr std::size_t kTailleLongueur = sizeof(std::uint32_t);
constexpr std::size_t kTailleLecture = 64 * 1024;

}  // namespace

void MessagesNatifs::Decoupeur::Ajoute(std::string_view octets)
{
    // What belongs to a message too long goes without being kept.
    if (monReste > 0) {
        // The minimum is taken in 64 bits and cannot exceed octets.size(), so the cast loses
        // nothing.
        const std::size_t saute = static_cast<std::size_t>(std::min<std::uint64_t>(monReste, octets.size()));
        monReste -= saute;
        octets.remove_prefix(saute);
    }
    if (!octets.empty()) {
        // The room before the next message is taken back before it grows.
        if (maLecture > 0 && maLecture * 2 >= maTailleGardee) {
            // Erasing once at least half is read moves no more bytes than were consumed: with 100
            // held and 60 read, 40 move.
            monTampon.erase(0, maLecture);
            maTailleGardee -= maLecture;
            maLecture = 0;
        }
        monTampon.resize(maTailleGardee);
        monTampon.append(octets);
        maTailleGardee = monTampon.size();
    }
    plat::ValeurPref message;
    while (Extrais(message)) monRappel(message);
}

bool MessagesNatifs::Decoupeur::Extrais(plat::ValeurPref& message)
{
    for (;;) {
        if (monReste > 0) return false;
        if (maTailleGardee - maLecture < kTailleLongueur) return false;
        std::uint32_t taille;
        std::memcpy(&taille, monTampon.data() + maLecture, kTailleLongueur);
        if (taille > kTailleMaxRecue) {
            plat::JournalF(kComposant, "a message of %u bytes is above the limit: dropped", taille);
            ++monNbRejetes;
            // Only the bytes already here are passed over; Ajoute drops the rest. A length of
            // 100,000,000 with 65,532 bytes behind it leaves monReste at 99,934,468.
            maLecture += kTailleLongueur;
            const std::size_t present = std::min<std::size_t>(taille, maTailleGardee - maLecture);
            maLecture += present;
            monReste = taille - present;
            continue;
        }
        // The check above found at least the four length bytes, so this unsigned subtraction
        // cannot wrap.
        if (maTailleGardee - maLecture - kTailleLongueur < taille) return false;
        const std::string_view texte(monTampon.data() + maLecture + kTailleLongueur, taille);
        // Moved on before parsing and before the callback: a bad message is not met again, and a
        // nested Ajoute starts at the following one.
        maLecture += kTailleLongueur + taille;
        plat::ErreurJSON erreur;
        auto lu = plat::JSON::Lis(texte, &erreur);
        if (!lu) {
            plat::JournalF(kComposant, "a message that is not JSON is dropped (byte %zu: %s)", erreur.position,
                           erreur.raison.c_str());
            ++monNbRejetes;
            continue;
        }
        if (!lu->EstDictionnaire()) {
            plat::Journal(kComposant, "a message that is not a JSON object is dropped");
            ++monNbRejetes;
            continue;
        }
        ++monNbRecus;
        message = std::move(*lu);
        return true;
    }
}

MessagesNatifs::MessagesNatifs(int entree, int sortie) : monEntree(entree), maSortie(sortie) {}

MessagesNatifs::~MessagesNatifs()
{
    if (monSource != 0 && maBoucle != nullptr) maBoucle->RetireSourceFd(monSource);
}

void MessagesNatifs::Ecoute(RappelMessage rappel, RappelFin fin)
{
    // Taken off the loop it was added to, before maBoucle is replaced.
    if (monSource != 0) maBoucle->RetireSourceFd(monSource);
    maBoucle = &plat::Boucle::Courante();
    monDecoupeur = std::make_unique<Decoupeur>(std::move(rappel));
    maFin = std::move(fin);
    monSource = maBoucle->AjouteSourceFd(monEntree, POLLIN, [this](int, short) { Lis(); });
}

void MessagesNatifs::Lis()
{
    // One read a readiness: poll said it will not block, and a handler that
    // runs the loop again comes back here for the rest.
    char tampon[kTailleLecture];
    const ssize_t n = ::read(monEntree, tampon, sizeof tampon);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (n < 0) {
        plat::JournalF(kComposant, "reading the browser's messages failed: %s", std::strerror(errno));
        Termine();
        return;
    }
    if (n == 0) {
        if (monDecoupeur->EnCours()) plat::Journal(kComposant, "the browser's input ended inside a message");
        Termine();
        return;
    }
    monDecoupeur->Ajoute(std::string_view(tampon, static_cast<std::size_t>(n)));
}

void MessagesNatifs::Termine()
{
    if (monSource == 0) return;
    maBoucle->RetireSourceFd(monSource);
    monSource = 0;
    // Moved out with monSource already 0, so the callback sees a closed input, and an Ecoute from
    // within it would not replace the function being run.
    RappelFin fin = std::move(maFin);
    maFin = nullptr;
    if (fin) fin();
}

std::string MessagesNatifs::Trame(std::string_view json)
{
    // Envoie stays within 1 MiB, so its length fits. The text {} becomes six bytes: the length 2
    // in four bytes, then the two characters.
    const auto taille = static_cast<std::uint32_t>(json.size());
    std::string trame(kTailleLongueur, '\0');
    std::memcpy(trame.data(), &taille, kTailleLongueur);
    trame.append(json);
    return trame;
}

bool MessagesNatifs::Envoie(const plat::ValeurPref& message)
{
    if (!maSortieOuverte) return false;
    plat::ErreurJSON erreur;
    auto texte = plat::JSON::Ecris(message, &erreur);
    if (!texte) {
        plat::JournalF(kComposant, "a message for the browser cannot be written: %s", erreur.raison.c_str());
        return false;
    }
    if (texte->size() > kTailleMaxEnvoyee) {
        plat::JournalF(kComposant, "a message of %zu bytes is above the browser's limit: not sent", texte->size());
        return false;
    }
    const std::string trame = Trame(*texte);
    std::size_t ecrits = 0;
    while (ecrits < trame.size()) {
        const ssize_t n = ::write(maSortie, trame.data() + ecrits, trame.size() - ecrits);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            plat::JournalF(kComposant, "writing to the browser failed: %s", std::strerror(errno));
            // Part of the frame may have gone out, and the reader would take a later message for
            // its remainder, so nothing more is sent.
            maSortieOuverte = false;
            return false;
        }
        ecrits += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace navigateur
