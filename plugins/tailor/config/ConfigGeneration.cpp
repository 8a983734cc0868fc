/*
 * Builds a new flash image from an existing one plus chosen row, configuration and key files.
 * read_files loads the files into a request, and run passes that to generate and writes the
 * finished image out. Each step of generate edits the copy held in the result, in a fixed order:
 * rows, block table, configuration, key, byte patch. A step that fails records a code and a
 * message, and generate then drops the half-built image.
 */
#include "ConfigGeneration.h"

#include "BlockCrc.h"
#include "FlashImageAnalysis.h"
#include "HardwareInfo.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

const uint8_t kErasedByte = 0xFF;
const uint8_t kKeyRecordLead[] = {0x80, 0x00};

// Returns the code it stores, so a step can report and leave in one statement. generate goes on
// only while a step's return value is not negative.
int fail(GenerationResult& result, int code, std::string message)
{
  result.code = code;
  result.messages.push_back(std::move(message));
  return code;
}

// read_files and place_row share this test, so a block that takes a row path is also one that
// accepts a file.
bool is_file_row(const ScriptBlock& block)
{
  return block.em == ScriptBlock::RawFile || block.em == ScriptBlock::HardwareInfoFile;
}

// A byte of the image as it was before this row, or erased flash past its end.
uint8_t byte_at(const std::vector<uint8_t>& image, uint64_t position)
{
  return position < image.size() ? image[static_cast<std::size_t>(position)] : kErasedByte;
}

// Reads like "%x": an unreadable text counts as 0.
uint32_t parse_hex(const std::string& text)
{
  return static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 16));
}

// The next multiple of unit, or value itself if it is one already: with unit 0x10000, 0x12345
// becomes 0x20000 and 0x20000 stays.
uint64_t round_up(uint64_t value, uint64_t unit)
{
  return (value + unit - 1) / unit * unit;
}

// A chosen file; one too large for any image is refused as the wrong one.
bool read_chosen_file(GenerationResult& result, const std::string& path, std::size_t limit,
                      const std::string& not_opened_message, const char* too_large_message,
                      std::vector<uint8_t>& bytes)
{
  const FileRead read = read_file_bytes(path, limit, bytes);
  if (read == FileRead::NotOpened)
    fail(result, kTailorFileFailure, not_opened_message);
  else if (read == FileRead::TooLarge)
    fail(result, kTailorOutOfRange, too_large_message);
  return read == FileRead::Read;
}

}  // namespace

FileRead read_file_bytes(const std::string& path, std::size_t limit, std::vector<uint8_t>& bytes)
{
  std::ifstream file(path, std::ios::binary);
  if (!file)
    return FileRead::NotOpened;
  file.seekg(0, std::ios::end);
  // tellg gives -1 on failure; taken as 0, it yields an empty file instead of a huge unsigned
  // size.
  const uint64_t size = static_cast<uint64_t>(std::max<std::streamoff>(file.tellg(), 0));
  if (size > kMaxFlashFileSize)
    return FileRead::TooLarge;
  file.seekg(0, std::ios::beg);
  bytes.assign(static_cast<std::size_t>(std::min<uint64_t>(size, limit)), 0);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Drops the zero filling left over if fewer bytes arrived than the size promised.
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return FileRead::Read;
}

GenerationResult ConfigGeneration::read_files(const std::vector<std::string>& row_paths,
                                              const std::string& config_path, const std::string& key_path,
                                              GenerationRequest& request) const
{
  GenerationResult result;
  // Counts file rows, not blocks: if blocks 0 and 2 take files and block 1 does not, row_paths[1]
  // belongs to block 2.
  std::size_t row = 0;
  for (std::size_t block = 0; block < blocks_.size(); ++block) {
    if (!is_file_row(blocks_[block]))
      continue;
    if (row < row_paths.size() && !row_paths[row].empty()) {
      RowFile file;
      file.block = block;
      if (!read_chosen_file(result, row_paths[row], kMaxRowFileSize, kBrowsedFileFailedMessage + row_paths[row],
                            kFileTooBigMessage, file.bytes))
        return result;
      request.rows.push_back(std::move(file));
    }
    // Advances for an empty path too, or the later paths would go to the wrong blocks.
    ++row;
  }
  std::vector<uint8_t> bytes;
  if (!config_path.empty()) {
    // Read without a cut, because overlay_config compares the exact length and a shortened file
    // could pass for a fitting one.
    if (!read_chosen_file(result, config_path, SIZE_MAX, kSelectedFileFailedMessage, kWrongConfigMessage, bytes))
      return result;
    request.config_file = bytes;
  }
  if (!key_path.empty()) {
    // The read limit lies well above the largest key file accepted, so an oversized file still
    // arrives too long and place_key refuses it.
    if (!read_chosen_file(result, key_path, kKeyFileReadLimit, kSelectedFileFailedMessage, kWrongKeyMessage,
                          bytes))
      return result;
    request.key_file = bytes;
  }
  return result;
}

GenerationResult ConfigGeneration::run(const GenerationImage& source, const GenerationRequest& request) const
{
  if (request.output_path.empty()) {
    GenerationResult result;
    fail(result, kTailorFileMissing, kSelectOutputMessage);
    return result;
  }
  // The image is built before the output file is opened, so a failed generation leaves an existing
  // file at that path as it was.
  GenerationResult result = generate(source, request);
  if (!result.ok())
    return result;
  std::ofstream output(request.output_path, std::ios::binary);
  if (output)
    output.write(reinterpret_cast<const char*>(result.image.bytes.data()),
                 static_cast<std::streamsize>(result.image.bytes.size()));
  if (!output) {
    fail(result, kTailorWriteError, kOutputOpenFailedMessage);
    result.image = GenerationImage();
  }
  return result;
}

// Checks the image's size once for all the steps: the configuration position must be readable and
// the whole block table must fit. The steps below read that position without a check of their own.
GenerationResult ConfigGeneration::generate(const GenerationImage& source, const GenerationRequest& request) const
{
  GenerationResult result;
  result.image = source;
  std::vector<uint8_t>& image = result.image.bytes;
  uint64_t table_end = uint64_t(source.bank_header_position) + kBankHeaderSize +
                       uint64_t(source.entries.size()) * kFlashBlockEntrySize;
  if (image.size() < kConfigPositionOffset + 4 || table_end > image.size()) {
    fail(result, kTailorFileFailure, kWrongBinFileMessage);
    result.image = GenerationImage();
    return result;
  }

  // Rows are placed in order, each on the image and table the one before it left, and the first
  // failure stops the rest.
  bool placed = std::all_of(request.rows.begin(), request.rows.end(),
                            [&](const RowFile& row) { return place_row(result, row) >= 0; });
  if (placed) {
    // Written after the last row, since a replaced block changes its own length and CRC and the
    // offsets of the blocks behind it.
    for (std::size_t j = 0; j < result.image.entries.size(); ++j)
      result.image.entries[j].to_bytes(&image[source.bank_header_position + kBankHeaderSize + j * kFlashBlockEntrySize]);
    placed = (!request.config_file || overlay_config(result, *request.config_file) >= 0) &&
             (!request.key_file || place_key(result, *request.key_file) >= 0);
  }
  if (!placed) {
    result.image = GenerationImage();
    return result;
  }
  // Comes last, so the patched byte wins over whatever the earlier steps put at that address. It
  // cannot fail the generation.
  patch_byte(result, request);
  return result;
}

int ConfigGeneration::place_row(GenerationResult& result, const RowFile& row) const
{
  if (row.block >= blocks_.size() || !is_file_row(blocks_[row.block]))
    return fail(result, kTailorNoSuchBlock, kNoMatchBlockMessage);
  const ScriptBlock& block = blocks_[row.block];
  std::vector<uint8_t> data;
  if (block.em == ScriptBlock::RawFile) {
    // Cut here as well, so the limit also holds for a request that was not filled by read_files.
    data.assign(row.bytes.begin(), row.bytes.begin() + std::min(row.bytes.size(), kMaxRowFileSize));
  } else {
    std::istringstream text(std::string(row.bytes.begin(), row.bytes.end()));
    HardwareInfo info;
    FormatResult parsed = info.parse_hw_info(text);
    if (!parsed.ok()) {
      // The parser's own message goes first, followed by the general one.
      if (!parsed.message().empty())
        result.messages.push_back(parsed.message());
      return fail(result, kTailorScriptError, kHwInfoFailedMessage);
    }
    data = info.block();
  }
  // Id 0 marks data in the configuration area, which are placed by position instead of through the
  // block table.
  return block.id != 0 ? replace_table_block(result, block.id, data) : place_config_area(result, row.block, data);
}

// Swaps one block's data and closes up or opens the space behind it. With a block at 0x1000
// growing from 0x100 to 0x180 bytes, the bytes from 0x1100 move to 0x1180, and the next block
// starts there, or at 0x10000 if it is aligned to 64 KB. On a failure the image may already be
// changed; generate then discards it.
int ConfigGeneration::replace_table_block(GenerationResult& result, uint8_t id, const std::vector<uint8_t>& data) const
{
  std::vector<uint8_t>& image = result.image.bytes;
  std::vector<FlashBlockEntry>& entries = result.image.entries;
  // The source for all moves below, since the image is overwritten while blocks are still waiting
  // to be copied.
  const std::vector<uint8_t> before = image;
  // An image no larger than the tail leaves no room, so any data that are not empty are refused.
  const uint64_t region_end = image.size() > kReservedTailSize ? image.size() - kReservedTailSize : 0;

  auto replaced = std::find_if(entries.begin(), entries.end(), [id](const FlashBlockEntry& e) { return e.id == id; });
  if (replaced == entries.end())
    return fail(result, kTailorNoSuchBlock, kNoMatchBlockMessage);
  const uint64_t start = replaced->offset;
  if (start + data.size() > region_end)
    return fail(result, kTailorOutOfRange, kFileTooBigMessage);

  // The new data, then the bytes that followed the old block, up to the tail.
  const uint64_t old_end = start + replaced->length;
  const uint64_t data_end = start + data.size();
  std::copy(data.begin(), data.end(), image.begin() + static_cast<std::ptrdiff_t>(start));
  for (uint64_t p = data_end; p < region_end; ++p)
    image[static_cast<std::size_t>(p)] = byte_at(before, old_end + (p - data_end));
  replaced->length = static_cast<uint32_t>(data.size());
  if (replaced->carries_crc())
    replaced->crc = block_crc32(data.data(), data.size());

  // Every later block below the tail follows its predecessor, and its data go
  // where its new table offset says.
  for (auto entry = replaced + 1; entry != entries.end(); ++entry) {
    if (entry->offset >= region_end)
      continue;
    const FlashBlockEntry& previous = *(entry - 1);
    uint64_t offset = uint64_t(previous.offset) + previous.length;
    if (entry->alignment == kAlignTo64K)
      offset = round_up(offset, kMovedBlockAlignment);
    if (offset + entry->length > region_end)
      return fail(result, kTailorOutOfRange, kFileTooBigMessage);
    // The block's bytes are copied as they were, so the CRC in its entry is left alone.
    for (uint64_t k = 0; k < entry->length; ++k)
      image[static_cast<std::size_t>(offset + k)] = byte_at(before, uint64_t(entry->offset) + k);
    // Changed only after the copy, which still needs the old offset to find the data.
    entry->offset = static_cast<uint32_t>(offset);
  }
  return kTailorDone;
}

// Writes a block with id 0 at its offset from the configuration position, provided it stops before
// whatever comes next. What comes next depends on the following script block: another id 0 block,
// the bank header, or, after the last script block, the data of the first table entry. With the
// configuration at 0x1000 and the next id 0 block at offset 0x200, the data may end at 0x1200 but
// not beyond.
int ConfigGeneration::place_config_area(GenerationResult& result, std::size_t block,
                                        const std::vector<uint8_t>& data) const
{
  std::vector<uint8_t>& image = result.image.bytes;
  const uint64_t config_offset = FlashBlockEntry::read_u32(&image[kConfigPositionOffset]);
  const uint64_t position = config_offset + blocks_[block].offset;
  const uint64_t end = position + data.size();
  if (block + 1 == blocks_.size()) {
    const std::vector<FlashBlockEntry>& entries = result.image.entries;
    if (!entries.empty() && end > entries.front().offset)
      return fail(result, kTailorOutOfRange, kOverflow2Message);
  } else {
    const ScriptBlock& next = blocks_[block + 1];
    if (next.id == 0 && end > config_offset + next.offset)
      return fail(result, kTailorOutOfRange, kOverflow0Message);
    // Written all the same, the data would overwrite the bank header.
    if (next.id != 0 && end > result.image.bank_header_position)
      return fail(result, kTailorOutOfRange, kOverflow1Message);
  }
  // Still needed after the checks above: the last block has no neighbour to stop it if the table
  // is empty, and a neighbour's offset may itself lie past the image.
  if (end > image.size())
    return fail(result, kTailorOutOfRange, kFileTooBigMessage);
  std::copy(data.begin(), data.end(), image.begin() + static_cast<std::ptrdiff_t>(position));
  return kTailorDone;
}

// Replaces the whole configuration area, so the file must have exactly the area's length. It runs
// after the rows and overwrites what they placed in that range.
int ConfigGeneration::overlay_config(GenerationResult& result, const std::vector<uint8_t>& config) const
{
  std::vector<uint8_t>& image = result.image.bytes;
  const uint64_t config_offset = FlashBlockEntry::read_u32(&image[kConfigPositionOffset]);
  if (config.size() != result.image.config_length || config_offset + config.size() > image.size())
    return fail(result, kTailorOutOfRange, kWrongConfigMessage);
  std::copy(config.begin(), config.end(), image.begin() + static_cast<std::ptrdiff_t>(config_offset));
  return kTailorDone;
}

// Takes bytes 5 to 132 of the file, so the file needs at least 133 bytes and may have up to 198.
// With the configuration at 4096 the record starts at 4724, and the key bytes follow its two lead
// bytes at 4726. It runs after the configuration overlay, which could otherwise overwrite the
// record.
int ConfigGeneration::place_key(GenerationResult& result, const std::vector<uint8_t>& key) const
{
  std::vector<uint8_t>& image = result.image.bytes;
  const uint64_t position = uint64_t(FlashBlockEntry::read_u32(&image[kConfigPositionOffset])) + kKeyRecordOffset;
  // A file shorter than the key bytes it must hold would leave them undefined.
  if (key.size() > kMaxKeyFileSize || key.size() < kKeyBytesStart + kKeyBytesSize ||
      position + sizeof kKeyRecordLead + kKeyBytesSize > image.size())
    return fail(result, kTailorOutOfRange, kWrongKeyMessage);
  auto record = image.begin() + static_cast<std::ptrdiff_t>(position);
  // copy returns the position behind the lead bytes, which is where the key bytes start.
  record = std::copy(std::begin(kKeyRecordLead), std::end(kKeyRecordLead), record);
  std::copy_n(key.begin() + kKeyBytesStart, kKeyBytesSize, record);
  return kTailorDone;
}

void ConfigGeneration::patch_byte(GenerationResult& result, const GenerationRequest& request) const
{
  if (request.flash_address_text.empty())
    return;
  const uint32_t address = parse_hex(request.flash_address_text);
  const uint32_t value = parse_hex(request.byte_value_text);
  // The value is cut to its low 8 bits, so "1A5" stores 0xA5. An address outside the image adds a
  // message but leaves the result code alone, and the image is still produced.
  if (address < result.image.bytes.size())
    result.image.bytes[address] = static_cast<uint8_t>(value);
  else
    result.messages.push_back(kInvalidAddressMessage);
}
