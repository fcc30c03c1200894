# Compares the virtual tables of the exported classes, as g++ lays them out, with those listed.
#
#     awk -v written=FILE -f virtual-tables.awk EXPORTED LAYOUTS LISTED
#
# EXPORTED names the exported classes, one a line. LAYOUTS is what g++ writes with -fdump-lang-class. LISTED has,
# for each class, its name and then its operations, one a line and indented, in slot order: a destructor once
# for its pair of slots, and "--" where the table of a further base begins. Lines that start with # are notes.
# Writes the tables found to FILE in that form, prints for each class whose table differs from the list the line
# of the list where they part, and fails if there is one.

# "Namespace::Class<Argument>::Operation" without the qualifiers.
function unqualified(name, i, c, depth, start)
{
    start = 1
    for (i = 1; i < length(name); i++) {
        c = substr(name, i, 1)
        if (c == "<")
            depth++
        else if (c == ">")
            depth--
        else if (depth == 0 && substr(name, i, 2) == "::")
            start = i + 2
    }
    return substr(name, start)
}

# "Class::Operation(A, B) const" without "(A, B) const".
function without_parameters(signature, i, c, depth)
{
    sub(/ const$/, "", signature)
    for (i = length(signature); i > 0; i--) {
        c = substr(signature, i, 1)
        if (c == ")")
            depth++
        else if (c == "(" && --depth == 0)
            return substr(signature, 1, i - 1)
    }
    return signature
}

# A thunk of a further base's table is named by its mangled symbol.
function demangled(symbol, command, text)
{
    command = "i686-w64-mingw32-c++filt -n '" symbol "'"
    command | getline text
    close(command)
    sub(/^.* thunk to /, "", text)
    return without_parameters(text)
}

# Answers whether the slot took a line of its own: the second slot of a destructor does not.
function add_slot(tables, counts, class, slot)
{
    if (slot ~ /^~/ && counts[class] > 0 && tables[class, counts[class]] == slot)
        return 0
    tables[class, ++counts[class]] = slot
    return 1
}

FILENAME == ARGV[1] {
    exported[$1]
    next
}

FILENAME == ARGV[2] && /^Vtable for / {
    class = substr($0, 12)
    if (!(class in exported))
        class = ""
    else
        found[class]
    next
}

FILENAME == ARGV[2] && class != "" {
    if ($0 == "") {
        class = ""
        next
    }
    slot = $0
    if (!sub(/^[0-9]+ +\(int \(\*\)\(\.\.\.\)\)/, "", slot))
        next
    if (slot ~ /^-?[0-9]+$/) {
        # The offset of the table's base: 0 for the first table, another for each further one.
        if (slot != 0)
            add_slot(actual, actual_count, class, "--")
        next
    }
    if (slot ~ /^\(& _ZTI/)
        next
    if (slot ~ /::_Z/) {
        sub(/^.*::_Z/, "_Z", slot)
        slot = demangled(slot)
    }
    add_slot(actual, actual_count, class, unqualified(slot))
    next
}

FILENAME == ARGV[3] && /^#/ {
    next
}

FILENAME == ARGV[3] && /^[^ ]/ {
    class = $1
    listed[class] = FNR
    last_line[class] = FNR
    next
}

FILENAME == ARGV[3] && /^ +[^ ]/ {
    if (add_slot(expected, expected_count, class, $1))
        listed_line[class, expected_count[class]] = FNR
    last_line[class] = FNR
}

END {
    for (class in found) {
        order[++classes] = class
    }
    for (class in listed) {
        if (!(class in found))
            order[++classes] = class
    }
    # Sorted, so that the tables come out in the order of the list.
    for (i = 2; i <= classes; i++) {
        for (j = i; j > 1 && order[j - 1] > order[j]; j--) {
            swap = order[j]
            order[j] = order[j - 1]
            order[j - 1] = swap
        }
    }

    for (i = 1; i <= classes; i++) {
        class = order[i]
        if (class in found) {
            print "" >written
            print class >written
            for (n = 1; n <= actual_count[class]; n++)
                print "    " actual[class, n] >written
        }
        if (!(class in listed)) {
            print class ": exported with a virtual table, but not listed"
            failed = 1
            continue
        }
        if (!(class in found)) {
            print ARGV[3] ":" listed[class] ": " class " is listed, but has no virtual table or is no longer exported"
            failed = 1
            continue
        }
        for (n = 1; n <= actual_count[class] || n <= expected_count[class]; n++) {
            if (n > actual_count[class]) {
                print ARGV[3] ":" listed_line[class, n] ": " class "'s table ends before " expected[class, n]
            } else if (n > expected_count[class]) {
                print ARGV[3] ":" last_line[class] ": " class "'s table goes on after its list, with " actual[class, n]
            } else if (actual[class, n] != expected[class, n]) {
                print ARGV[3] ":" listed_line[class, n] ": " class " has " actual[class, n] " where the list has " \
                    expected[class, n]
            } else {
                continue
            }
            failed = 1
            break
        }
    }
    exit failed
}
