/*
 * Moves the field values of one script block between a flash image and an editor's controls. load
 * finds the block's data, checks each field against their end and counts the fields it accepted in
 * loaded_. write_back looks the address up again and stores exactly that many inputs, so load has
 * to run first. The choice functions turn a list index into a value and back, so that both
 * directions agree on the list.
 */
#include "BlockFieldEditor.h"

#include "BlockCrc.h"
#include "ConfigGeneration.h"
#include "FieldBits.h"
#include "FlashImageAnalysis.h"

#include <algorithm>
#include <cstring>

namespace {

// Fields longer than 32 bits are handled as 32-bit values, for reading, masking and writing alike.
uint32_t value_bits(const ScriptField& field)
{
  return std::min(field.length, kMaxEditedValueBits);
}

// Keeps the bits the field can hold: with length 4, the value 0x1F becomes 0xF. A full 32-bit
// field needs no mask.
uint32_t masked(const ScriptField& field, uint64_t value)
{
  uint32_t bits = value_bits(field);
  return static_cast<uint32_t>(bits >= 32 ? value : value & ((uint64_t(1) << bits) - 1));
}

// An unsigned decimal number, or 0 when the text is not one.
uint32_t parse_decimal(const std::string& text)
{
  if (text.empty())
    return 0;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9')
      return 0;
    value = value * 10 + static_cast<uint64_t>(c - '0');
    // Checked after each digit, so the 64-bit value cannot overflow however long the text is:
    // "4294967296" gives 0.
    if (value > 0xFFFFFFFFu)
      return 0;
  }
  return static_cast<uint32_t>(value);
}

}  // namespace

std::string unescape_newlines(const std::string& text)
{
  std::string tip;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end, or before another character, is copied as it stands.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      tip += '\n';
      ++i;
    } else {
      tip += text[i];
    }
  }
  return tip;
}

// Block id 0 lies relative to the configuration position stored in the image and is bounded by the
// image's end. Other ids are looked up in the block table and bounded by the entry's own end. The
// base itself is not compared with the limit here; load does that for each field.
BlockFieldEditor::DataAddress BlockFieldEditor::data_address() const
{
  DataAddress address;
  if (block_.id == 0) {
    if (image_.size() < kConfigPositionOffset + 4) {
      address.code = kTailorFileFailure;
      address.message = kWrongBinFileMessage;
      return address;
    }
    address.base = uint64_t(FlashBlockEntry::read_u32(&image_[kConfigPositionOffset])) + block_.offset;
    address.limit = image_.size();
    return address;
  }
  auto entry = std::find_if(entries_.begin(), entries_.end(),
                            [this](const FlashBlockEntry& e) { return e.id == block_.id; });
  if (entry == entries_.end()) {
    address.code = kTailorNoSuchBlock;
    address.message = kNoMatchBlockMessage;
    return address;
  }
  address.limit = uint64_t(entry->offset) + entry->length;
  if (address.limit > image_.size()) {
    address.code = kTailorFileFailure;
    address.message = kWrongBinFileMessage;
    return address;
  }
  address.base = uint64_t(entry->offset) + block_.offset;
  // Points into the caller's table, so write_back can renew the entry's CRC.
  address.entry = &*entry;
  return address;
}

FieldLoadResult BlockFieldEditor::load()
{
  FieldLoadResult result;
  // Reset first, so that after a failed load write_back has no fields to store.
  loaded_ = 0;
  DataAddress address = data_address();
  if (address.code != kTailorDone) {
    result.code = address.code;
    result.message = address.message;
    return result;
  }
  for (std::size_t i = 0; i < block_.fields.size(); ++i) {
    ScriptField& field = block_.fields[i];
    uint64_t first = address.base + field_first_byte(field.offset);
    std::size_t count = field_byte_count(field.offset, field.length);
    // Tested before the bounds, so an overlong text reports its length even if it also runs past
    // the data.
    if (field.type == ScriptField::Text && count > kMaxTextFieldBytes) {
      result.code = kTailorOutOfRange;
      result.message = kStringTooLongMessage;
      break;
    }
    // The fields accepted before this one stay loaded and editable.
    if (first + count > address.limit) {
      result.code = kTailorOutOfRange;
      result.message = kFieldOutsideDataMessage;
      break;
    }
    field.control_id = kFieldValueIdBase + static_cast<int32_t>(i);
    const uint8_t* base = image_.data() + address.base;
    if (field.type == ScriptField::Number || field.type == ScriptField::Choice)
      field.value = static_cast<uint32_t>(read_field_bits(base, field.offset, value_bits(field)));
    else if (field.type == ScriptField::Text)
      field.text.assign(image_.begin() + static_cast<std::ptrdiff_t>(first),
                        image_.begin() + static_cast<std::ptrdiff_t>(first + count));
    loaded_ = i + 1;
  }
  result.loaded = loaded_;
  return result;
}

std::string BlockFieldEditor::edit_text(const ScriptField& field)
{
  // Going through c_str ends the text at its first zero byte; field.text itself keeps all the
  // bytes.
  if (field.type == ScriptField::Text)
    return std::string(field.text.c_str());
  return std::to_string(field.value);
}

uint64_t BlockFieldEditor::choice_count(const ScriptField& field)
{
  if (field.first > field.last)
    return 0;
  // A step of 0 would repeat first for ever: it is a list of one.
  if (field.step == 0)
    return 1;
  // First 2, last 10 and step 3 give 8 / 3 + 1 = 3 choices: 2, 5 and 8. The 64-bit sum matters for
  // the full range with step 1, which has 2^32 choices.
  return (uint64_t(field.last) - field.first) / field.step + 1;
}

bool BlockFieldEditor::lists_choices(const ScriptField& field)
{
  return field.type == ScriptField::Choice && choice_count(field) <= kMaxChoiceEntries;
}

uint32_t BlockFieldEditor::choice_value(const ScriptField& field, uint32_t index)
{
  if (index >= choice_count(field))
    return field.first;
  return static_cast<uint32_t>(field.first + uint64_t(index) * field.step);
}

uint32_t BlockFieldEditor::choice_index(const ScriptField& field)
{
  uint64_t count = choice_count(field);
  if (count == 0 || field.value < field.first)
    return 0;
  uint32_t distance = field.value - field.first;
  if (field.step == 0)
    return 0;
  uint32_t index = distance / field.step;
  // With the choices 2, 5 and 8, the value 8 gives index 2. The value 9 falls between steps and 11
  // lies past the last choice, so both give 0.
  return distance % field.step == 0 && index < count ? index : 0;
}

int BlockFieldEditor::write_back(const std::vector<FieldInput>& inputs)
{
  DataAddress address = data_address();
  if (address.code != kTailorDone)
    return address.code;
  // Checked before the first write, so a short list leaves the image unchanged.
  if (inputs.size() < loaded_)
    return kTailorOutOfRange;
  uint8_t* base = image_.data() + address.base;
  for (std::size_t i = 0; i < loaded_; ++i) {
    ScriptField& field = block_.fields[i];
    const FieldInput& input = inputs[i];
    if (field.type == ScriptField::Number || field.type == ScriptField::Choice) {
      uint32_t value = lists_choices(field) ? choice_value(field, input.selected) : parse_decimal(input.text);
      field.value = masked(field, value);
      write_field_bits(base, field.offset, value_bits(field), field.value);
    } else if (field.type == ScriptField::Text) {
      std::size_t count = field_byte_count(field.offset, field.length);
      if (count == 0)
        continue;
      // One byte is kept for the closing zero: a field of 8 bytes takes at most 7 characters.
      // Bytes after the zero keep their old content.
      std::size_t characters = std::min(input.text.size(), count - 1);
      uint8_t* bytes = base + field_first_byte(field.offset);
      std::memcpy(bytes, input.text.data(), characters);
      bytes[characters] = 0;
      field.text.assign(bytes, bytes + count);
    }
  }
  // The CRC covers the whole block, so it is computed once, after the last field is written.
  // Blocks with id 0 have no entry and skip this.
  if (address.entry != nullptr && address.entry->carries_crc())
    address.entry->crc = block_crc32(image_.data() + address.entry->offset, address.entry->length);
  return kTailorDone;
}
