#pragma once
// The program-wide variables: the open database, the current selection and the message
// request. One copy each, alive for the whole run, empty or 0 at start.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/db/database.h"

namespace farmdb {

// The one database of the program, opened by the start form's load.
inline std::shared_ptr<db::Database> AppDb;

// The current selection: the bound values of the lists when their handlers last ran.
inline std::string CurSectorId;
inline std::string CurGovernorateId;
inline std::string CurDirectorateId;
inline std::string CurFarmId;
inline std::string CurFarmName;

// The message request read by the message dialog.
inline std::string MsgTitle;
inline std::string MsgText;
inline std::int16_t MsgIcon = 0;     // 1 error picture, 2 information picture, else both
inline std::int16_t MsgButtons = 0;  // 1 OK alone, 2 Yes and No, else all three
inline std::int16_t MsgResult = 0;   // 0 OK or closed, 1 Yes, 2 No
inline std::int16_t MsgShowing = 0;  // -1 while the dialog is up

}  // namespace farmdb
