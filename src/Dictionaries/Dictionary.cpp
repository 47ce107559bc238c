#include "orvane/Dictionaries/Dictionary.h"

#include "orvane/Platform/CurrentThread.h"

namespace orvane {

DictionaryOrigin::DictionaryOrigin() : m_creatingThreadId(CurrentThread::GetId()) {}

}  // namespace orvane
