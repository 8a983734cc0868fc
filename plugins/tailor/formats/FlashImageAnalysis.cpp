/*
 * Recognises a flash image in one of two layouts and fills the object's public fields from it.
 * Loading from a file ends in the same analysis as bytes handed in directly: the DM scan is tried
 * first, and the bank layout only when that scan returns false. Offsets and lengths read from the
 * image are tested against its size before the data they name are used. The version text and
 * script path come last, because they are found through the block table of the form just
 * recognised. When the analysis itself fails, the object is left cleared.
 */
#include "FlashImageAnalysis.h"

#include <cstring>
#include <fstream>
#include <new>
#include <utility>

namespace {

// The sum is formed in 64 bits, so 32-bit values taken from the image cannot wrap: position
// 0xFFFFFFFF with count 1 gives 0x100000000, not 0.
bool fits(uint64_t position, uint64_t count, std::size_t size)
{
  return position + count <= size;
}

// For each byte value: the set of places (bit i for place i) where it stands
// in the marker; 0 for bytes the marker does not hold.
struct MarkerPlaces {
  MarkerPlaces()
  {
    // A byte that occurs more than once gets several bits: '*' stands at places 0 and 4, so its
    // entry becomes 0x0011.
    for (std::size_t i = 0; i < kDmMarkerSize; ++i)
      places[static_cast<uint8_t>(kDmMarker[i])] |= uint16_t(1u << i);
  }
  uint16_t places[256] = {};
};

}  // namespace

FormatResult FlashImageAnalysis::analyse_file(const std::string& image_path, bool expert_mode)
{
  // An empty path or a file that does not open returns before clear(), so the previous analysis
  // stays usable.
  if (image_path.empty())
    return FormatResult::failure(kNoImagePathMessage);
  std::ifstream file(image_path, std::ios::binary);
  if (!file)
    return FormatResult::failure(kImageOpenFailedMessage);

  // The previous image goes before the new one is read.
  clear();
  std::vector<uint8_t> bytes;
  file.seekg(0, std::ios::end);
  const std::streamoff size = file.tellg();
  file.seekg(0, std::ios::beg);
  // tellg gives -1 when the seek or the query failed.
  if (size < 0)
    return FormatResult::failure(kImageOpenFailedMessage);
  if (static_cast<uint64_t>(size) > kMaxFlashFileSize)
    return FormatResult::failure(kImageTooLargeMessage);
  try {
    bytes.resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    return FormatResult::failure(kNoMemoryMessage);
  }
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // After a short read only the bytes that arrived are kept, so the zeros from the resize are not
  // analysed as image content.
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return analyse(std::move(bytes), image_path, expert_mode);
}

FormatResult FlashImageAnalysis::analyse(std::vector<uint8_t> image_bytes, const std::string& image_path,
                                         bool expert_mode)
{
  // A large image may not find the memory it needs.
  try {
    return analyse_image(std::move(image_bytes), image_path, expert_mode);
  } catch (const std::bad_alloc&) {
    // The allocation may have failed with the fields half filled, so the partial model is dropped.
    clear();
    return FormatResult::failure(kNoMemoryMessage);
  }
}

FormatResult FlashImageAnalysis::analyse_image(std::vector<uint8_t> image_bytes, const std::string& image_path,
                                               bool expert_mode)
{
  // Bytes can arrive without passing through analyse_file, so the old model is dropped here too.
  clear();
  image = std::move(image_bytes);

  // An empty file passes the size test below but holds no image.
  if (image.empty() || image.size() % kImageSizeUnit != 0) {
    clear();
    return FormatResult::failure(kWrongBinaryFileMessage);
  }

  // False covers a DM table that fails its tests as well as an image without a header; both are
  // then tried as bank form.
  if (scan_dm_headers()) {
    form = DmForm;
    block_count = static_cast<uint32_t>(records.size());
    image_length = static_cast<uint32_t>(image.size());
  } else {
    FormatResult bank = analyse_bank_form();
    if (!bank.ok()) {
      clear();
      return bank;
    }
  }

  // Must be set before the next call, which branches on it; clear() has reset it to false.
  expert = expert_mode;
  take_version_and_script_path(image_path);
  return FormatResult::success();
}

// Follows the position in the image header to the bank header and reads the sizes and the block
// table there. A failure can leave fields partly filled; analyse_image clears them.
FormatResult FlashImageAnalysis::analyse_bank_form()
{
  form = BankForm;
  records.clear();
  record_copy.clear();
  const std::size_t size = image.size();
  // These fixed offsets need no bounds test, since analyse_image lets through only non-empty
  // multiples of 0x80000 bytes.
  bank_header_position = image_u32(kBankHeaderPositionOffset);
  config_length = image_u32(kConfigLengthOffset);
  if (bank_header_position > size || config_length > size)
    return FormatResult::failure(kWrongBinFileMessage);
  // The configuration area and the bank header must lie inside the image.
  if (!fits(image_u32(kConfigPositionOffset), config_length, size) ||
      !fits(bank_header_position, kBankHeaderSize, size))
    return FormatResult::failure(kWrongBinFileMessage);

  const uint8_t* header = image.data() + bank_header_position;
  // The high byte counts units of 65536, so a high byte of 8 and a low byte of 0 give 0x80000.
  image_length = uint32_t(header[kBankImageLengthHigh]) * 65536 + header[kBankImageLengthLow];
  if (image_length != size)
    return FormatResult::failure(kWrongBinFileMessage);
  flash_size = uint32_t(header[kBankFlashSizeHigh]) * 65536 + header[kBankFlashSizeLow];
  block_count = header[kBankBlockCountOffset];
  if (block_count > kMaxImageBlocks)
    return FormatResult::failure(kTooManyBlocksMessage);
  // The whole table is tested once, so the loop can read its entries without a test for each.
  if (!fits(uint64_t(bank_header_position) + kBankHeaderSize, uint64_t(block_count) * kFlashBlockEntrySize, size))
    return FormatResult::failure(kWrongBinFileMessage);

  bank_entries.clear();
  for (uint32_t k = 0; k < block_count; ++k) {
    FlashBlockEntry entry =
        FlashBlockEntry::from_bytes(header + kBankHeaderSize + k * kFlashBlockEntrySize);
    // Bank offsets count from the start of the image, unlike DM offsets, which count from their
    // header.
    if (!fits(entry.offset, entry.length, size))
      return FormatResult::failure(kWrongBinFileMessage);
    bank_entries.push_back(entry);
  }
  return FormatResult::success();
}

// Needs the form and its block table in place. Outside expert mode the path is the image's
// directory followed by the version text; in expert mode it stays empty.
void FlashImageAnalysis::take_version_and_script_path(const std::string& image_path)
{
  if (expert) {
    script_path.clear();
  } else {
    std::size_t last_backslash = image_path.rfind('\\');
    script_path = last_backslash == std::string::npos ? std::string() : image_path.substr(0, last_backslash + 1);
  }

  for (std::size_t block = 0; block < block_total(); ++block) {
    if (!block_entry(block).name_begins_with(kVersionBlockName))
      continue;
    std::size_t position = block_position(block);
    // A block of length 0 may begin exactly at the image's end, which leaves nothing to read.
    std::size_t available = position < image.size() ? image.size() - position : 0;
    const char* text = reinterpret_cast<const char*>(image.data() + position);
    std::size_t length = 0;
    // The text may fill all 20 bytes without a closing 0, so the length limits end it as well.
    while (length < kVersionTextSize && length < available && text[length] != '\0')
      ++length;
    software_version.assign(text, length);
    if (!expert)
      script_path += software_version;
  }
}

// Collects the records in a local table and assigns the members only at the end, so a false return
// leaves them as they were.
bool FlashImageAnalysis::scan_dm_headers()
{
  const std::size_t size = image.size();
  const std::size_t first = find_dm_header(0);
  if (first == std::string::npos)
    return false;

  std::vector<BlockRecord> table;
  table.reserve(kMaxImageBlocks);
  unsigned header_number = 0;
  uint32_t last_flash_size = 0;
  // The search resumes one byte after the header just found, not after its table.
  for (std::size_t position = first; position != std::string::npos;
       position = find_dm_header(position + 1)) {
    // Header numbers are bytes in the record.
    if (++header_number > 0xFF)
      return false;
    // With several headers, the flash size of the last one is kept.
    last_flash_size = image_u32(position + kDmFlashSizeOffset);
    const unsigned count = image[position + kDmBlockCountOffset];
    // The limit holds for the blocks of all headers together.
    if (table.size() + count > kMaxImageBlocks)
      return false;
    if (!fits(position + kDmHeaderSize, uint64_t(count) * kFlashBlockEntrySize, size))
      return false;
    for (unsigned k = 0; k < count; ++k) {
      BlockRecord record;
      record.entry = FlashBlockEntry::from_bytes(image.data() + position + kDmHeaderSize + k * kFlashBlockEntrySize);
      if (!fits(uint64_t(position) + record.entry.offset, record.entry.length, size))
        return false;
      record.header_position = static_cast<uint32_t>(position);
      record.index_in_header = k;
      // Numbers start at 1, and a header without entries uses one up, so records may go from
      // number 1 to 3.
      record.header_number = static_cast<uint8_t>(header_number);
      table.push_back(record);
    }
  }

  // Once every table has been found good, each record's data are its run
  // of the image, shared until a record or the image changes.
  for (BlockRecord& record : table)
    record.data = BlockData(image.share(), record.header_position + record.entry.offset, record.entry.length);
  records = std::move(table);
  record_copy = records;
  flash_size = last_flash_size;
  return true;
}

// Returns the lowest position from the given one on where the marker, the check byte and room for
// a whole header are found, or npos.
std::size_t FlashImageAnalysis::find_dm_header(std::size_t from) const
{
  const std::size_t size = image.size();
  // The size is tested first because the subtraction would wrap for an image shorter than a
  // header.
  if (size < kDmHeaderSize || from > size - kDmHeaderSize)
    return std::string::npos;
  const std::size_t last = size - kDmHeaderSize;
  const uint8_t* bytes = image.data();
  // Every placement of the marker covers exactly one of every twelfth byte, so
  // only those are looked at; one that occurs in the marker names the
  // placements to compare, earliest first.
  static const MarkerPlaces marker;
  for (std::size_t probe = from + kDmMarkerSize - 1; probe <= last + kDmMarkerSize - 1; probe += kDmMarkerSize) {
    const uint16_t places = marker.places[bytes[probe]];
    if (places == 0)
      continue;
    // Higher places mean earlier positions. If the first probe, byte 11, is '^', places 10, 8, 3
    // and 1 give positions 1, 3, 8 and 10 in that order.
    for (std::size_t place = kDmMarkerSize; place-- > 0;) {
      const std::size_t position = probe - place;
      // The last probes also reach positions beyond last, where the check byte could lie outside
      // the image.
      if ((places >> place & 1) != 0 && position >= from && position <= last &&
          std::memcmp(bytes + position, kDmMarker, kDmMarkerSize) == 0 &&
          bytes[position + kDmHeaderCheckOffset] == kDmHeaderCheckByte)
        return position;
    }
  }
  return std::string::npos;
}

// Assigning a fresh object returns each field to its in-class default, including fields added
// later.
void FlashImageAnalysis::clear()
{
  *this = FlashImageAnalysis();
}

// A DM header at 0x80000 with a block offset of 0x200 gives 0x80200. The block number must be
// below block_total().
uint32_t FlashImageAnalysis::block_position(std::size_t block) const
{
  if (form == DmForm)
    return records[block].header_position + records[block].entry.offset;
  return bank_entries[block].offset;
}

std::size_t FlashImageAnalysis::block_total() const
{
  return form == DmForm ? records.size() : bank_entries.size();
}

// The reference holds only until the table of the current form changes.
const FlashBlockEntry& FlashImageAnalysis::block_entry(std::size_t block) const
{
  return form == DmForm ? records[block].entry : bank_entries[block];
}

// The caller must make sure that four bytes can be read at the position.
uint32_t FlashImageAnalysis::image_u32(std::size_t position) const
{
  return FlashBlockEntry::read_u32(image.data() + position);
}
