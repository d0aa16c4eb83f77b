#pragma once

#include "data/player/TCharacter.h"
#include "net/AnswerFields.h"

#include <functional>
#include <initializer_list>
#include <string_view>

namespace Network {

/// Rebuilds the player's tables from the answer's lists of these names. A list that the answer lacks leaves its
/// table alone: an answer may carry its status and nothing else.
void replaceTables(const ValueMap& answer, std::initializer_list<std::string_view> lists);
/// The same, after which the user record catches up with the tables.
void replaceTablesAndUser(const ValueMap& answer, std::initializer_list<std::string_view> lists);
/// Empties the player's tables of these names.
void emptyTables(std::initializer_list<std::string_view> lists);

// Each makes the row when there is none.
void addItem(Id itemId, std::int64_t count);
void addFood(Id foodId, std::int64_t count);
void addPresent(Id presentId, std::int64_t count);
void markStory(Id storyId, bool isNew);

/// Changes the row of a cat, if the player has it.
void changeCat(Id charId, const std::function<void(DataBase::TCharacter&)>& change);

/// Copies the two currencies from their item rows, where those exist, into the user record.
void refreshCoins();

}  // namespace Network
