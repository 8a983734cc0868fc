# Sourced by tools/run.sh and the checks of its run path: the folder korvo
# runs from against the simulated set-top box.

KORVO_ROOT=${KORVO_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}

# FOLDER gets links to the programs and libraries of BUILD/dist/ and to its
# settings file (so that an edit of dist/korvo.ini counts), and the client
# programs zim uploads to the simulated box; the logs korvo writes beside
# itself are the folder's own.
korvo_run_folder() {  # BUILD FOLDER
  local build=$1 run=$2 file
  mkdir -p "$run"
  find "$run" -maxdepth 1 -type l -delete
  for file in "$build"/dist/*.exe "$build"/dist/*.dll "$build"/dist/korvo.ini; do
    ln -s "$file" "$run/"
  done
  python3 "$KORVO_ROOT/tools/stbsim/stbsim.py" --write-clients "$run"
}
