#pragma once

#include "data/Table.h"

namespace DataBase {

/// A message that was waiting at login.
struct TMessage : Record<TMessage> {
    Id message_id = 0;
    UnixTime created_at = 0;
    std::string name;
    Id char_id = 0;
    std::string message;
    std::string url;

    void columns(Columns& column);
};

class TMessageDao : public PlayerTable<TMessageDao, TMessage, &TMessage::message_id> {};

}  // namespace DataBase
