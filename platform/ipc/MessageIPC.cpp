/*
 * Converts messages to length-prefixed frames and back. Trame and MessageIPC::Lis must agree on
 * the field order and on which kinds carry which fields; TramesRecues finds the frame boundaries
 * in the received bytes and hands each body to Lis.
 */
#include "platform/ipc/MessageIPC.h"

namespace plat {

std::vector<uint8_t> MessageIPC::Trame() const
{
    std::vector<uint8_t> octets;
    EcrivainOctets e(octets);
    // Holds the place of the length, which is filled in at the end and does not count itself: a
    // RepondA with a 3-byte selector makes 20 bytes, length 16.
    e.Mot32(0);
    e.Octet(static_cast<uint8_t>(genre));
    e.Mot64(id);
    e.Bloc(selecteur);
    if (genre == Genre::Reponse) {
        e.Octet(static_cast<uint8_t>(statut));
        e.Bloc(erreur);
        resultat.Ecris(e);
    }
    if (genre != Genre::RepondA) {
        e.Mot32(static_cast<uint32_t>(arguments.size()));
        for (const ValeurIPC& v : arguments) v.Ecris(e);
    }
    e.Reecris32(0, static_cast<uint32_t>(octets.size() - 4));
    return octets;
}

std::optional<MessageIPC> MessageIPC::Lis(const uint8_t* octets, size_t taille)
{
    LecteurOctets l(octets, taille);
    MessageIPC m;
    uint8_t genre = l.Octet();
    if (genre < 1 || genre > 4) return std::nullopt;
    m.genre = static_cast<Genre>(genre);
    m.id = l.Mot64();
    l.Bloc(m.selecteur);
    if (m.genre == Genre::Reponse) {
        uint8_t statut = l.Octet();
        // Relies on TropGrand being the last StatutIPC; a status added after it would be refused
        // here.
        if (statut > static_cast<uint8_t>(StatutIPC::TropGrand)) return std::nullopt;
        m.statut = static_cast<StatutIPC>(statut);
        l.Bloc(m.erreur);
        if (!ValeurIPC::Lis(l, m.resultat)) return std::nullopt;
    }
    if (m.genre != Genre::RepondA) {
        uint32_t n = l.Mot32();
        // Every value takes at least one byte.
        if (!l.Ok() || n > l.Reste()) return std::nullopt;
        m.arguments.resize(n);
        for (ValeurIPC& v : m.arguments) {
            if (!ValeurIPC::Lis(l, v)) return std::nullopt;
        }
    }
    // Also catches the Bloc reads above whose result is not tested, since a failed read leaves the
    // reader in error.
    if (!l.Fini()) return std::nullopt;
    return m;
}

TramesRecues::Etat TramesRecues::Suivante(MessageIPC& message)
{
    // Once a frame is refused its end cannot be trusted, so no later boundary can be found.
    if (monRefus) return Etat::Refusee;
    size_t reste = mesOctets.size() - monDebut;
    if (reste < 4) return Etat::Incomplete;
    const uint8_t* p = mesOctets.data() + monDebut;
    uint32_t longueur = (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
    if (longueur > kTailleMaxTrame) {
        monRefus = true;
        return Etat::Refusee;
    }
    if (reste - 4 < longueur) return Etat::Incomplete;
    std::optional<MessageIPC> lu = MessageIPC::Lis(p + 4, longueur);
    if (!lu) {
        monRefus = true;
        return Etat::Refusee;
    }
    message = std::move(*lu);
    monDebut += 4 + size_t{longueur};
    if (monDebut == mesOctets.size()) {
        mesOctets.clear();
        monDebut = 0;
    } else if (monDebut > 65536 && monDebut * 2 > mesOctets.size()) {
        // Erasing only when more than half is consumed moves fewer bytes than it frees: with
        // 100000 of 150000 consumed, 50000 move.
        mesOctets.erase(mesOctets.begin(), mesOctets.begin() + static_cast<std::ptrdiff_t>(monDebut));
        monDebut = 0;
    }
    return Etat::Prete;
}

}  // namespace plat
